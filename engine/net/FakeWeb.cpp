/*
 * The Respond calls store one reply per URL, the latest replacing earlier ones. Start answers
 * within the call when there is no delay; otherwise Tick adds up time until the reply is due.
 */
#include "engine/net/FakeWeb.h"

#include <algorithm>

namespace engine {

void FakeWeb::Respond(const std::string& url, std::vector<uint8_t> bytes, long responseCode, double delaySeconds) {
  script_[url] = Reply{std::move(bytes), responseCode, "", delaySeconds};
}

void FakeWeb::RespondText(const std::string& url, const std::string& text, long responseCode, double delaySeconds) {
  Respond(url, std::vector<uint8_t>(text.begin(), text.end()), responseCode, delaySeconds);
}

void FakeWeb::RespondError(const std::string& url, const std::string& error, double delaySeconds) {
  // An empty error would read as success, so a default text replaces it.
  script_[url] = Reply{{}, 0, error.empty() ? "transfer failed" : error, delaySeconds};
}

void FakeWeb::Start(std::shared_ptr<WebTransfer> transfer) {
  requested_.push_back(transfer->url);
  auto it = script_.find(transfer->url);
  // A copy, so later script changes do not affect a transfer in flight.
  Reply reply = it != script_.end() ? it->second : Reply{{}, 0, "Cannot resolve destination host", 0};
  if (reply.delay <= 0) {
    Answer(*transfer, reply);
    return;
  }
  inFlight_.push_back({std::move(transfer), std::move(reply), 0});
}

void FakeWeb::Tick(double realDelta) {
  for (Pending& p : inFlight_) {
    // The small slack absorbs rounding: ten steps of 0.1 add up to just under 1.
    p.waited += realDelta;
    if (!p.transfer->aborted.load() && p.waited + 1e-9 >= p.reply.delay) Answer(*p.transfer, p.reply);
  }
  std::erase_if(inFlight_, [](const Pending& p) { return p.transfer->aborted.load() || p.transfer->finished.load(); });
}

void FakeWeb::Answer(WebTransfer& t, const Reply& reply) {
  t.bytes = reply.bytes;
  t.Finish(reply.error, reply.responseCode);
}

}  // namespace engine
