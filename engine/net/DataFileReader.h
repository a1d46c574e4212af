#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/net/WebBackend.h"

namespace engine {

// Reads data-folder files for the web request system on one worker thread, so a caller
// that asks for many files (a floor prefetching its words' clips) does not wait for the
// disk. Each read checks the path against the folder first. A transfer whose aborted
// flag is set before its turn is not read. Started on the first read; the destructor
// finishes what is left unread with "shut down" and joins the worker.
class DataFileReader {
 public:
  DataFileReader() = default;
  ~DataFileReader();
  DataFileReader(const DataFileReader&) = delete;
  DataFileReader& operator=(const DataFileReader&) = delete;

  // Queues the read of transfer->url inside root; files over maxBytes are refused.
  void Start(std::shared_ptr<WebTransfer> transfer, const std::string& root, uint64_t maxBytes);
  // Blocks until the worker has finished the transfer (or passed it over as aborted).
  void WaitFor(const WebTransfer& transfer);

 private:
  struct Job {
    std::shared_ptr<WebTransfer> transfer;
    std::string root;
    uint64_t maxBytes = 0;
  };
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;  // the worker: a job or the stop
  std::condition_variable done_;  // WaitFor: a job finished
  std::deque<Job> queue_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace engine
