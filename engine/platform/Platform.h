#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/PlatformBackend.h"

namespace engine {

class Engine;

// The device services of one engine: internet reachability, opening a web page,
// quitting, the low-memory notice, unloading unused assets and the clock. Headless by
// default (reachability set by tests, URLs recorded); the desktop installs the
// system backend. The clock source is injectable; by default it is the system clock.
class Platform {
 public:
  explicit Platform(Engine& engine);
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  void UseBackend(std::unique_ptr<PlatformBackend> backend);
  // The headless backend when it is in use, else null.
  HeadlessPlatform* headless() { return headless_; }

  NetworkReachability internetReachability();
  // Opens an http or https URL in the browser; anything else is refused (false).
  bool OpenURL(const std::string& url);

  // Asks the frame loop to end; the loop reads quitRequested().
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Listeners of the low-memory notice; the id removes one again.
  int AddLowMemoryListener(std::function<void()> listener);
  void RemoveLowMemoryListener(int id);
  // Tells every listener that memory runs low.
  void RaiseLowMemory();
  // Frees assets nothing uses; assets are shared and freed with their last user, so
  // there is nothing more to do.
  void UnloadUnusedAssets() {}

  // Null goes back to the system clock.
  void SetClockSource(std::function<DateTime()> source) { clock_ = std::move(source); }
  DateTime Now() const { return clock_ ? clock_() : DateTime::SystemNow(); }
  Date Today() const { return Now().date(); }

 private:
  std::unique_ptr<PlatformBackend> backend_;
  HeadlessPlatform* headless_ = nullptr;
  bool quitRequested_ = false;
  std::vector<std::pair<int, std::function<void()>>> lowMemory_;
  int nextListener_ = 1;
  std::function<DateTime()> clock_;
};

}  // namespace engine
