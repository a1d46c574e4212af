/*
 * Creates web requests, pairs each with a transfer that the backend or the file reader carries
 * out, and copies finished results back. Get queues the request and starts its transfer; Tick
 * completes it in a later frame, even when the transfer ended at once. Both sides share the
 * transfer, and its finished flag tells Tick when the result may be read.
 */
#include "engine/net/WebRequestSystem.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/DataFolder.h"
#include "engine/net/FakeWeb.h"
#include "engine/net/WebRequest.h"

namespace engine {

namespace {

bool HasScheme(const std::string& url, const char* scheme) {
  size_t n = std::char_traits<char>::length(scheme);
  if (url.size() < n) return false;
  for (size_t i = 0; i < n; ++i) {
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  }
  return true;
}

}  // namespace

WebRequestSystem::WebRequestSystem(Engine& engine) : engine_(engine) { UseBackend(nullptr); }

WebRequestSystem::~WebRequestSystem() {
  AbortAll();
  backend_.reset();
}

void WebRequestSystem::UseBackend(std::unique_ptr<WebBackend> backend) {
  // Requests are aborted while the backend that runs them still exists.
  AbortAll();
  if (!backend) {
    auto fake = std::make_unique<FakeWeb>();
    fake_ = fake.get();
    backend = std::move(fake);
  } else {
    fake_ = nullptr;
  }
  backend_ = std::move(backend);
}

void WebRequestSystem::AbortAll() {
  for (auto& r : pending_) r->Abort();
  pending_.clear();
}

std::shared_ptr<WebRequest> WebRequestSystem::Get(const std::string& url) {
  auto request = std::make_shared<WebRequest>();
  request->url_ = url;
  request->startFrame_ = engine_.clock().frameCount;
  auto transfer = std::make_shared<WebTransfer>();
  transfer->url = url;
  request->transfer_ = transfer;
  pending_.push_back(request);
  if (HasScheme(url, "http://") || HasScheme(url, "https://")) {
    backend_->Start(transfer);
  } else if (DataFolder::IsFileReference(url)) {
    request->dataFile_ = true;
    files_.Start(transfer, engine_.config().readOnlyDataPath, maxFileBytes_);
  } else {
    transfer->Finish("refused: unsupported URL " + url);
  }
  return request;
}

void WebRequestSystem::Tick() {
  // A request that only this system holds has nobody to read its answer.
  std::erase_if(pending_, [](std::shared_ptr<WebRequest>& r) {
    // A count of 1 means pending_ holds the last reference.
    if (!r->done_ && r.use_count() == 1) r->Abort();
    return r->done_;
  });
  backend_->Tick(engine_.clock().unscaledDeltaTime);
  int frame = engine_.clock().frameCount;
  // A file requested in frame 10 is waited for in frame 11, not in frame 10's own Tick.
  for (auto& r : pending_)
    if (r->dataFile_ && r->startFrame_ < frame) files_.WaitFor(*r->transfer_);
  std::erase_if(pending_, [frame](std::shared_ptr<WebRequest>& r) {
    WebTransfer& t = *r->transfer_;
    // The acquire load must come before the reads of t, so that writes made before a matching
    // release store are visible.
    if (r->startFrame_ >= frame || !t.finished.load(std::memory_order_acquire)) return false;
    r->responseCode_ = t.responseCode;
    r->error_ = t.error;
    // A transfer's own error wins over the status; a plain 404 becomes "HTTP error 404".
    if (r->error_.empty() && t.responseCode >= 400) r->error_ = "HTTP error " + std::to_string(t.responseCode);
    r->bytes_ = std::move(t.bytes);
    r->done_ = true;
    if (!r->error_.empty()) Log::Warning("WebRequest " + r->url_ + ": " + r->error_);
    return true;
  });
}

}  // namespace engine
