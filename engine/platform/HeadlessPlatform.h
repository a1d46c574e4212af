#pragma once
#include <string>
#include <vector>

#include "engine/platform/PlatformBackend.h"

namespace engine {

// The default platform backend: reachability is whatever the test set (none at
// first), and opened URLs are only recorded. Owned by Platform.
class HeadlessPlatform : public PlatformBackend {
 public:
  NetworkReachability Reachability() override { return reachability_; }
  bool OpenURL(const std::string& url) override {
    opened_.push_back(url);
    return true;
  }
  void SetReachability(NetworkReachability r) { reachability_ = r; }
  const std::vector<std::string>& OpenedURLs() const { return opened_; }

 private:
  NetworkReachability reachability_ = NetworkReachability::NotReachable;
  std::vector<std::string> opened_;
};

}  // namespace engine
