#include "engine/net/DataFileReader.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/net/DataFolder.h"

namespace engine {

namespace {

// Reads the checked file into the transfer and finishes it; nothing of it is logged here,
// as the request logs its error when it completes on the main thread.
void ReadInto(DataFolder& folder, uint64_t maxBytes, WebTransfer& transfer) {
  const std::string& url = transfer.url;
  std::string error;
  std::optional<std::filesystem::path> path = folder.Find(url, error);
  if (!path) {
    transfer.Finish(error);
    return;
  }
  std::error_code ec;
  if (!std::filesystem::is_regular_file(*path, ec)) {
    transfer.Finish("file not found: " + url);
    return;
  }
  uintmax_t size = std::filesystem::file_size(*path, ec);
  if (ec || size > maxBytes) {
    transfer.Finish(ec ? "cannot read " + url : "file too large: " + url);
    return;
  }
  std::ifstream in(*path, std::ios::binary);
  transfer.bytes.resize(static_cast<size_t>(size));
  if (!in.read(reinterpret_cast<char*>(transfer.bytes.data()), static_cast<std::streamsize>(size))) {
    transfer.bytes.clear();
    transfer.Finish("cannot read " + url);
    return;
  }
  transfer.Finish("");
}

}  // namespace

DataFileReader::~DataFileReader() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (worker_.joinable()) worker_.join();
  for (Job& job : queue_) job.transfer->Finish("shut down");
}

void DataFileReader::Start(std::shared_ptr<WebTransfer> transfer, const std::string& root, uint64_t maxBytes) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back({std::move(transfer), root, maxBytes});
    if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

void DataFileReader::WaitFor(const WebTransfer& transfer) {
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [&] { return transfer.finished.load(std::memory_order_acquire) || stopping_; });
}

void DataFileReader::Run() {
  // The folder keeps its canonical form between reads while the root stays the same.
  std::optional<DataFolder> folder;
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    if (job.transfer->aborted.load()) job.transfer->Finish("aborted");
    else {
      if (!folder || folder->root() != job.root) folder.emplace(job.root);
      ReadInto(*folder, job.maxBytes, *job.transfer);
    }
    {
      // Under the lock, so a waiter that has just found the transfer unfinished is
      // already waiting when told.
      std::lock_guard<std::mutex> lock(mutex_);
    }
    done_.notify_all();
  }
}

}  // namespace engine
