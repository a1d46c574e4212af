#pragma once
#include <string>

namespace engine {

// How the device reaches the internet.
enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

// The device services behind Platform: reachability and the browser. Headless
// answers from settings and records; the desktop asks the machine.
class PlatformBackend {
 public:
  virtual ~PlatformBackend() = default;
  virtual NetworkReachability Reachability() = 0;
  // Opens an already checked http(s) URL; false when that failed.
  virtual bool OpenURL(const std::string& url) = 0;
};

}  // namespace engine
