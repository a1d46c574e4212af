#pragma once
#include "engine/platform/PlatformBackend.h"

namespace engine {

// The desktop platform backend: reachability from the machine's network interfaces
// (any interface that is up, running and not loopback counts as a local network) and URLs
// handed to xdg-open without a shell. Installed by the desktop app.
class SystemPlatform : public PlatformBackend {
 public:
  NetworkReachability Reachability() override;
  bool OpenURL(const std::string& url) override;
};

}  // namespace engine
