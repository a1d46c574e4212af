/*
 * Checks the platform services on the headless platform: opening addresses, reachability,
 * quitting, low memory warnings and the clock. The tests call the public Platform methods and then
 * read what the headless side recorded, or feed it values to report. No browser is opened, and the
 * clock can be replaced by a function.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

class PlatformTest : public testing_support::EngineTest {
 protected:
  Platform& platform() { return engine().platform(); }
};

TEST_F(PlatformTest, OpenURLTakesOnlyWebAddresses) {
  struct Case {
    std::string url;
    bool opens;
  };
  std::vector<Case> cases = {
      {"https://store.example/app?id=1", true},
      {"HTTP://store.example/", true},
      {"ftp://store.example/", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"-new-window", false},
      {"https://", false},
      {"http:///path", false},
      {"https://store.example/\nrm", false},
      {"", false},
  };
  // Collects the accepted addresses in order, so the last check proves that refused ones left no
  // trace and accepted ones were recorded exactly as written.
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(platform().OpenURL(c.url), c.opens);
    if (c.opens) expected.push_back(c.url);
  }
  EXPECT_EQ(platform().headless()->OpenedURLs(), expected);
}

TEST_F(PlatformTest, ReachabilityIsNoneHeadlessUntilSet) {
  EXPECT_EQ(platform().internetReachability(), NetworkReachability::NotReachable);
  platform().headless()->SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(platform().internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
}

TEST_F(PlatformTest, QuitIsRecordedForTheLoop) {
  EXPECT_FALSE(platform().quitRequested());
  platform().Quit();
  EXPECT_TRUE(platform().quitRequested());
}

TEST_F(PlatformTest, LowMemoryReachesCurrentListeners) {
  std::vector<std::string> heard;
  int a = platform().AddLowMemoryListener([&] { heard.push_back("a"); });
  // Declared before the listener because the lambda captures it by reference. The real id is
  // stored once AddLowMemoryListener returns, well before the listener first runs and removes
  // itself with it.
  int b = 0;
  b = platform().AddLowMemoryListener([&] {
    heard.push_back("b");
    platform().RemoveLowMemoryListener(b);
  });
  // A null listener is not registered, and 0 is returned in place of an id.
  EXPECT_EQ(platform().AddLowMemoryListener(nullptr), 0);
  platform().RaiseLowMemory();
  platform().RemoveLowMemoryListener(a);
  // Removing an id that was never handed out must do no harm.
  platform().RemoveLowMemoryListener(12345);
  // By now a was removed from outside and b removed itself during the first call, so this second
  // warning adds nothing to the list.
  platform().RaiseLowMemory();
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
}

TEST_F(PlatformTest, ClockComesFromTheInjectedSource) {
  DateTime fake;
  fake.year = 2024;
  fake.month = 2;
  fake.day = 29;
  fake.hour = 23;
  fake.unixSeconds = 1709247600;
  // The source captures fake by reference, so the later changes to its day and month show up
  // without setting the source again.
  platform().SetClockSource([&] { return fake; });
  EXPECT_EQ(platform().Now().unixSeconds, 1709247600);
  EXPECT_EQ(platform().Today(), (Date{2024, 2, 29}));
  fake.day = 1;
  fake.month = 3;
  EXPECT_EQ(platform().Today(), (Date{2024, 3, 1}));
  // Null gives up the injected source. The seconds and the calendar fields must then agree, so
  // converting the seconds back to local time gives the same date.
  platform().SetClockSource(nullptr);
  DateTime now = platform().Now();
  EXPECT_GT(now.unixSeconds, 1700000000);
  EXPECT_EQ(DateTime::Local(now.unixSeconds).date(), now.date());
}

}  // namespace
