#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

struct WebTransfer;

// One GET of an http(s) URL or of a file in the read-only data folder. Completes no
// earlier than the frame after it was made, with bytes or an error text. Shared by
// its callers and the web request system; a routine can co_await it.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
 public:
  // Starts the request on the current engine. Other schemes, relative paths and
  // paths outside the data folder complete with an error.
  static std::shared_ptr<WebRequest> Get(const std::string& url);

  const std::string& url() const { return url_; }
  bool isDone() const { return done_; }
  // Empty on success.
  const std::string& error() const { return error_; }
  bool succeeded() const { return done_ && error_.empty(); }
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  std::string text() const { return std::string(bytes_.begin(), bytes_.end()); }
  // The HTTP status; 0 for files and failed transfers.
  long responseCode() const { return responseCode_; }
  // Stops the transfer: the request is done at once with the error "aborted".
  // Nothing on a finished request.
  void Abort();

  // Awaiting a request resumes the routine on the first frame it is done.
  bool await_ready() const noexcept { return done_; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}

 private:
  friend class WebRequestSystem;
  std::string url_;
  std::shared_ptr<WebTransfer> transfer_;
  int startFrame_ = 0;
  bool dataFile_ = false;  // read by the data-folder reader
  bool done_ = false;
  std::string error_;
  std::vector<uint8_t> bytes_;
  long responseCode_ = 0;
};

// Lets a routine write `co_await request;` on the shared pointer Get returns.
struct WebRequestWait {
  std::shared_ptr<WebRequest> request;
  bool await_ready() const noexcept { return !request || request->isDone(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
inline WebRequestWait operator co_await(std::shared_ptr<WebRequest> request) { return {std::move(request)}; }

}  // namespace engine

#include "engine/net/WebRequestSystem.h"
