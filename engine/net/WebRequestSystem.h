#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/DataFileReader.h"
#include "engine/net/WebBackend.h"

namespace engine {

class Engine;
class FakeWeb;
class WebRequest;

// Runs the web requests of one engine: routes http(s) to the backend and data-folder
// files to a checked read on the file reader's worker, and each frame, after input,
// completes the requests whose transfer finished in an earlier frame. A file asked for
// in one frame is always there in the next: the frame waits for its read if need be.
class WebRequestSystem {
 public:
  explicit WebRequestSystem(Engine& engine);
  ~WebRequestSystem();
  WebRequestSystem(const WebRequestSystem&) = delete;
  WebRequestSystem& operator=(const WebRequestSystem&) = delete;

  void Tick();
  std::shared_ptr<WebRequest> Get(const std::string& url);
  // Replaces the http backend; null goes back to the scripted fake. Requests in
  // flight on the old backend fail.
  void UseBackend(std::unique_ptr<WebBackend> backend);
  // The scripted fake when it is the backend, else null.
  FakeWeb* fake() { return fake_; }
  // Largest data-folder file read, in bytes.
  void SetMaxFileBytes(uint64_t bytes) { maxFileBytes_ = bytes; }
  size_t PendingCount() const { return pending_.size(); }

 private:
  void AbortAll();

  Engine& engine_;
  std::unique_ptr<WebBackend> backend_;
  FakeWeb* fake_ = nullptr;
  std::vector<std::shared_ptr<WebRequest>> pending_;
  uint64_t maxFileBytes_ = uint64_t{256} << 20;
  DataFileReader files_;
};

}  // namespace engine
