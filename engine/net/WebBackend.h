#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The state one transfer shares between the main thread and whoever carries it out.
// The carrier fills bytes, error and responseCode, then sets finished (release); the
// main thread reads them only after seeing finished (acquire). aborted is set by the
// main thread and tells the carrier to give up.
struct WebTransfer {
  std::string url;
  std::atomic<bool> aborted{false};
  std::atomic<bool> finished{false};
  std::vector<uint8_t> bytes;
  std::string error;
  long responseCode = 0;

  void Finish(std::string errorText, long code = 0) {
    error = std::move(errorText);
    responseCode = code;
    finished.store(true, std::memory_order_release);
  }
};

// Carries out http and https transfers for the web request system. The scripted fake
// is the default; the desktop installs the libcurl backend.
class WebBackend {
 public:
  virtual ~WebBackend() = default;
  virtual void Start(std::shared_ptr<WebTransfer> transfer) = 0;
  // Called once per frame on the main thread with the real step.
  virtual void Tick(double) {}
};

}  // namespace engine
