#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/net/WebBackend.h"

namespace engine {

// The desktop http backend: libcurl on one worker thread, many transfers at once.
// Only http and https, also across redirects (a few at most); TLS peers verified;
// connect and total time-outs; decoded bodies over the cap are abandoned; a transfer
// whose aborted flag is set stops at the next chance. Installed by the desktop app
// into the web request system, which owns it.
class CurlWeb : public WebBackend {
 public:
  struct Options {
    long connectTimeoutSeconds = 10;
    long timeoutSeconds = 30;
    long maxRedirects = 3;
    uint64_t maxBytes = uint64_t{32} << 20;
  };
  CurlWeb();
  explicit CurlWeb(Options options);
  ~CurlWeb() override;
  CurlWeb(const CurlWeb&) = delete;
  CurlWeb& operator=(const CurlWeb&) = delete;

  void Start(std::shared_ptr<WebTransfer> transfer) override;

 private:
  struct Job;
  void Run();

  Options options_;
  std::mutex mutex_;
  std::deque<std::shared_ptr<WebTransfer>> queue_;
  bool stopping_ = false;
  void* multi_ = nullptr;
  std::thread worker_;
};

}  // namespace engine
