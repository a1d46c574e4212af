/*
 * Creates requests through the current engine, aborts them, and suspends routines on a predicate
 * that tests for completion.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Engine.h"

namespace engine {

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) {
  if (Engine* engine = Engine::Current()) return engine->web().Get(url);
  auto request = std::make_shared<WebRequest>();
  request->url_ = url;
  request->done_ = true;
  request->error_ = "no engine";
  return request;
}

void WebRequest::Abort() {
  if (done_) return;
  // Only signals the carrier; the request itself completes here without waiting for it.
  if (transfer_) transfer_->aborted.store(true);
  done_ = true;
  error_ = "aborted";
  bytes_.clear();
  responseCode_ = 0;
}

void WebRequest::await_suspend(Routine::Handle h) const {
  h.promise().kind = WaitKind::Predicate;
  if (auto self = weak_from_this().lock()) {
    // The captured pointer keeps the request alive while the routine waits; the fallback below
    // needs the request to outlive the wait.
    h.promise().ready = [self] { return self->done_; };
  } else {
    h.promise().ready = [this] { return done_; };
  }
}

void WebRequestWait::await_suspend(Routine::Handle h) const {
  h.promise().kind = WaitKind::Predicate;
  h.promise().ready = [r = request] { return r->isDone(); };
}

}  // namespace engine
