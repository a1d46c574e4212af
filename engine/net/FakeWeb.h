#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/WebBackend.h"

namespace engine {

// The headless http backend: answers each URL from a script that tests write. An
// unscripted URL fails. A reply may be held back for some real seconds so a test can
// act while the transfer is in flight. Owned by the web request system.
class FakeWeb : public WebBackend {
 public:
  // Answers url with these bytes and status; statuses of 400 and up count as errors.
  void Respond(const std::string& url, std::vector<uint8_t> bytes, long responseCode = 200,
               double delaySeconds = 0);
  void RespondText(const std::string& url, const std::string& text, long responseCode = 200,
                   double delaySeconds = 0);
  // Fails url with a transfer error such as "Cannot resolve destination host".
  void RespondError(const std::string& url, const std::string& error, double delaySeconds = 0);
  void Forget(const std::string& url) { script_.erase(url); }
  // Every URL started, in order.
  const std::vector<std::string>& Requested() const { return requested_; }
  // Transfers started and not yet answered or aborted.
  size_t InFlight() const { return inFlight_.size(); }

  void Start(std::shared_ptr<WebTransfer> transfer) override;
  void Tick(double realDelta) override;

 private:
  struct Reply {
    std::vector<uint8_t> bytes;
    long responseCode = 200;
    std::string error;
    double delay = 0;
  };
  struct Pending {
    std::shared_ptr<WebTransfer> transfer;
    Reply reply;
    double waited = 0;
  };
  static void Answer(WebTransfer& t, const Reply& reply);

  std::map<std::string, Reply> script_;
  std::vector<std::string> requested_;
  std::vector<Pending> inFlight_;
};

}  // namespace engine
