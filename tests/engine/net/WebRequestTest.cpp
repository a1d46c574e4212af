/*
 * Tests web and file requests by stepping the engine by hand, one frame at a time. Each test
 * scripts answers into the FakeWeb, starts requests with WebRequest::Get, calls Step, and then
 * reads the results from the shared request objects. File reads go against a temporary folder that
 * SetUp fills with one file inside the data folder and one just outside it. A request needs at
 * least one Step before its answer can be read, while Abort finishes it on the spot. The caller's
 * shared_ptr keeps a request going, so the tests hold on to the ones whose results they check.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/net/FakeWeb.h"
#include "engine/net/WebRequest.h"
#include "tests/harness/Harness.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// An empty component whose only job is to own the routine started in
// RoutineResumesWhenTheRequestIsDone.
class Waiter : public Component {
  ENGINE_COMPONENT(Waiter)
};

class WebRequestTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // The process id and the test name go into the path, so tests running side by side in separate
    // processes do not share or delete each other's files.
    base = fs::temp_directory_path() / ("web-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    data = base / "Data";
    fs::create_directories(data / "Audio");
    std::ofstream(data / "Audio" / "sfx.txt") << "inside";
    std::ofstream(base / "secret.txt") << "outside";
    config_.readOnlyDataPath = data.string();
    // The base SetUp comes last, so the folder and readOnlyDataPath are already in place when it
    // runs.
    EngineTest::SetUp();
  }
  void TearDown() override {
    // The engine is shut down before its folder goes, because a test may end with file reads still
    // queued.
    EngineTest::TearDown();
    fs::remove_all(base);
  }
  FakeWeb& web() { return *engine().web().fake(); }
  fs::path base, data;
};

TEST_F(WebRequestTest, CompletesOnTheNextFrameNotTheSame) {
  web().RespondText("https://words.example/apple.mp3", "ID3");
  std::vector<std::shared_ptr<WebRequest>> requests;
  Step();
  // One web address, one file path and one unsupported scheme: even the request that can only fail
  // stays undone until the next frame.
  requests.push_back(WebRequest::Get("https://words.example/apple.mp3"));
  requests.push_back(WebRequest::Get((data / "Audio" / "sfx.txt").string()));
  requests.push_back(WebRequest::Get("gopher://words.example/"));
  for (auto& r : requests) {
    SCOPED_TRACE(r->url());
    EXPECT_FALSE(r->isDone());
  }
  Step();
  for (auto& r : requests) EXPECT_TRUE(r->isDone()) << r->url();
  EXPECT_EQ(requests[0]->text(), "ID3");
  EXPECT_EQ(requests[0]->responseCode(), 200);
  EXPECT_EQ(requests[1]->text(), "inside");
  EXPECT_NE(requests[2]->error(), "");
}

TEST_F(WebRequestTest, DataFolderReadsStayInsideTheFolder) {
  // The link's own path lies inside the data folder but its target does not, so judging the path
  // by its text alone would let the read through.
  fs::create_symlink(base / "secret.txt", data / "link.txt");
  std::string d = data.string();
  struct Case {
    std::string url;
    std::string text;  // empty: refused or failed
  };
  // The refused paths mostly lead to secret.txt, which does exist, so an empty text there means
  // refusal and not a missing file. Percent codes count as the characters they stand for: %73 is
  // "s", so that address reads sfx.txt, while %2e%2e is ".." and climbs out of the folder. Going
  // up and back down within the folder is allowed. A folder, a relative path and a foreign scheme
  // all fail.
  std::vector<Case> cases = {
      {d + "/Audio/sfx.txt", "inside"},
      {"file://" + d + "/Audio/sfx.txt", "inside"},
      {"file://" + d + "/Audio/%73fx.txt", "inside"},
      {d + "/Audio/../Audio/sfx.txt", "inside"},
      {d + "/../secret.txt", ""},
      {"file://" + d + "/Audio/../../secret.txt", ""},
      {"file://" + d + "/%2e%2e/secret.txt", ""},
      {(base / "secret.txt").string(), ""},
      {d + "/link.txt", ""},
      {d, ""},
      {d + "/Audio/missing.txt", ""},
      {"Audio/sfx.txt", ""},
      {"file:Audio/sfx.txt", ""},
      {"ftp://host/sfx.txt", ""},
      {"jar:file://" + d + "/Audio/sfx.txt", ""},
  };
  std::vector<std::shared_ptr<WebRequest>> requests;
  for (const Case& c : cases) requests.push_back(WebRequest::Get(c.url));
  Step();
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].url);
    ASSERT_TRUE(requests[i]->isDone());
    EXPECT_EQ(requests[i]->text(), cases[i].text);
    // An error must be present exactly when no text is expected, so a refused read cannot pass for
    // an empty file.
    EXPECT_EQ(requests[i]->error().empty(), !cases[i].text.empty()) << requests[i]->error();
  }
  // None of these addresses, not even the ftp one, may be handed on to the web side.
  EXPECT_TRUE(web().Requested().empty());
}

// Files are read on a worker, yet every one asked for in a frame is there in the next;
// one aborted at once is never read, and reads still queued when the engine stops end
// with it.
TEST_F(WebRequestTest, ManyFileReadsArriveTogetherOnTheNextFrame) {
  const std::string inside = (data / "Audio" / "sfx.txt").string(), outside = (base / "secret.txt").string();
  std::vector<std::shared_ptr<WebRequest>> requests;
  // Every third request asks for the outside file, so 100 refusals are mixed among 200 good reads
  // and each result must land on its own request.
  for (int i = 0; i < 300; ++i) requests.push_back(WebRequest::Get(i % 3 == 2 ? outside : inside));
  std::shared_ptr<WebRequest> aborted = WebRequest::Get(inside);
  aborted->Abort();
  Step();
  for (size_t i = 0; i < requests.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(requests[i]->isDone());
    EXPECT_EQ(requests[i]->text(), i % 3 == 2 ? "" : "inside");
  }
  EXPECT_EQ(aborted->error(), "aborted");
  EXPECT_TRUE(aborted->bytes().empty());
  // These 50 are left without a Step, so TearDown meets them while they are still queued.
  for (int i = 0; i < 50; ++i) requests.push_back(WebRequest::Get(inside));
}

TEST_F(WebRequestTest, ScriptedHttpAnswers) {
  web().Respond("http://a/ok", {1, 2, 3});
  // A 404 still carries its response code, but it also sets an error text built from that code.
  web().RespondText("http://a/missing", "not here", 404);
  web().RespondError("https://a/down", "Could not connect");
  auto ok = WebRequest::Get("http://a/ok");
  auto missing = WebRequest::Get("http://a/missing");
  auto down = WebRequest::Get("https://a/down");
  // An address with no scripted answer fails with an error, yet it still appears in the Requested
  // list below.
  auto unscripted = WebRequest::Get("https://a/other");
  Step();
  EXPECT_EQ(ok->bytes(), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_TRUE(ok->succeeded());
  EXPECT_EQ(missing->responseCode(), 404);
  EXPECT_EQ(missing->error(), "HTTP error 404");
  EXPECT_EQ(down->error(), "Could not connect");
  EXPECT_FALSE(unscripted->error().empty());
  EXPECT_EQ(web().Requested(), (std::vector<std::string>{"http://a/ok", "http://a/missing", "https://a/down",
                                                         "https://a/other"}));
}

TEST_F(WebRequestTest, DelayedReplyRunsOnRealTimeAndAbortDropsIt) {
  // Scaled time stands still for the whole test, so the 0.5 second delay can only run out on real
  // time.
  Time::SetTimeScale(0);
  web().RespondText("http://a/slow", "late", 200, 0.5);
  auto kept = WebRequest::Get("http://a/slow");
  auto aborted = WebRequest::Get("http://a/slow");
  // Two steps of 0.1 make 0.2 seconds, short of the 0.5 second delay, so both requests are still
  // waiting when one is aborted.
  Step(0.1, 2);
  aborted->Abort();
  EXPECT_TRUE(aborted->isDone());
  EXPECT_EQ(aborted->error(), "aborted");
  EXPECT_FALSE(kept->isDone());
  // Three more steps bring the total to 0.5 seconds. The kept request gets its text, and the
  // aborted one must not be overwritten by the same late reply.
  Step(0.1, 3);
  EXPECT_TRUE(kept->isDone());
  EXPECT_EQ(kept->text(), "late");
  EXPECT_EQ(aborted->error(), "aborted");
  EXPECT_TRUE(aborted->bytes().empty());
  EXPECT_EQ(web().InFlight(), 0u);
  EXPECT_EQ(engine().web().PendingCount(), 0u);
}

TEST_F(WebRequestTest, RoutineResumesWhenTheRequestIsDone) {
  web().RespondText("http://a/word", "clip", 200, 0.2);
  auto* owner = Make("Owner")->AddComponent<Waiter>();
  std::vector<std::string> log;
  // The log is passed as a parameter, so the coroutine frame holds its own reference and does not
  // reach it through the lambda object. The vector itself must outlive the routine.
  auto fetch = [](std::vector<std::string>& out) -> Routine {
    auto request = WebRequest::Get("http://a/word");
    co_await request;
    out.push_back(request->text() + "@" + std::to_string(Time::frameCount()));
  };
  StartRoutine(owner, fetch(log));
  // The reply takes 0.2 seconds, so after a single step of 0.1 the routine is still suspended.
  Step(0.1, 1);
  EXPECT_TRUE(log.empty());
  Step(0.1, 2);
  // The entry holds the frame count read on resuming, so this checks when the routine woke as well
  // as what it received.
  EXPECT_EQ(log, (std::vector<std::string>{"clip@2"}));
}

TEST_F(WebRequestTest, UnheldRequestIsAbandoned) {
  web().RespondText("http://a/slow", "late", 200, 1);
  // The returned pointer is dropped at once. With nobody left to read the answer, the request must
  // vanish from both the engine's pending count and the fake web's count.
  WebRequest::Get("http://a/slow");
  Step();
  EXPECT_EQ(engine().web().PendingCount(), 0u);
  EXPECT_EQ(web().InFlight(), 0u);
}

}  // namespace
