/*
 * One worker thread drives the multi handle and all the easy handles, while Start only queues a
 * transfer under the mutex and wakes the worker. Each turn of Run takes the queue, builds a Job
 * per transfer, lets curl work, finishes what completed or was aborted, and then sleeps in poll.
 * Results reach the other side through WebTransfer::Finish. On shutdown the worker is joined
 * before the multi handle is freed.
 */
#include "engine/net/CurlWeb.h"

#include <curl/curl.h>

#include <map>
#include <mutex>
#include <vector>

namespace engine {

namespace {

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// One easy handle and what it has received so far.
struct CurlWeb::Job {
  // Curl keeps raw pointers to the Job and its error buffer, so a Job must stay at one address
  // until its easy handle is cleaned up.
  std::shared_ptr<WebTransfer> transfer;
  CURL* easy = nullptr;
  uint64_t maxBytes = 0;
  std::vector<uint8_t> body;
  bool overCap = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  static size_t OnData(char* data, size_t size, size_t count, void* user) {
    Job& job = *static_cast<Job*>(user);
    size_t n = size * count;
    if (job.transfer->aborted.load()) return 0;
    // A body of exactly maxBytes passes. Returning 0 for a non-empty chunk makes curl fail the
    // transfer, and overCap lets finish report the real cause.
    if (job.body.size() + n > job.maxBytes) {
      job.overCap = true;
      return 0;
    }
    job.body.insert(job.body.end(), data, data + n);
    return n;
  }
  static int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Job*>(user)->transfer->aborted.load() ? 1 : 0;
  }
};

CurlWeb::CurlWeb() : CurlWeb(Options{}) {}

CurlWeb::CurlWeb(Options options) : options_(options) {
  GlobalInit();
  multi_ = curl_multi_init();
  if (multi_) worker_ = std::thread([this] { Run(); });
}

CurlWeb::~CurlWeb() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  // Ends a poll in progress, or the next one if the worker is not in it yet, so the join need not
  // wait out the poll time-out.
  if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
  if (worker_.joinable()) worker_.join();
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
  for (auto& t : queue_) t->Finish("shut down");
}

void CurlWeb::Start(std::shared_ptr<WebTransfer> transfer) {
  // Without a multi handle there is no worker, so a queued transfer would wait until destruction.
  if (!multi_) {
    transfer->Finish("network unavailable");
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(transfer));
  }
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void CurlWeb::Run() {
  CURLM* multi = static_cast<CURLM*>(multi_);
  std::map<CURL*, std::unique_ptr<Job>> jobs;
  auto finish = [&](CURL* easy, CURLcode code) {
    auto it = jobs.find(easy);
    if (it == jobs.end()) return;
    Job& job = *it->second;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    std::string error;
    // Aborts and the size cap also surface as curl error codes, so they are tested before the
    // code. An HTTP status such as 404 is not a curl error: it arrives with its body and an empty
    // error.
    if (job.transfer->aborted.load()) error = "aborted";
    else if (job.overCap) error = "response larger than " + std::to_string(job.maxBytes) + " bytes";
    else if (code != CURLE_OK) error = job.errorBuffer[0] ? job.errorBuffer : curl_easy_strerror(code);
    // The bytes must be in place before Finish, whose release store lets the main thread read
    // them.
    if (error.empty()) job.transfer->bytes = std::move(job.body);
    job.transfer->Finish(error, error.empty() ? status : 0);
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    // Erased last, since this destroys the Job that holds curl's error buffer.
    jobs.erase(it);
  };
  for (;;) {
    std::deque<std::shared_ptr<WebTransfer>> incoming;
    bool stopping;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      incoming.swap(queue_);
      stopping = stopping_;
    }
    if (stopping) {
      for (auto& t : incoming) t->Finish("shut down");
      break;
    }
    for (auto& t : incoming) {
      auto job = std::make_unique<Job>();
      job->transfer = t;
      job->maxBytes = options_.maxBytes;
      CURL* easy = curl_easy_init();
      if (!easy) {
        t->Finish("network unavailable");
        continue;
      }
      job->easy = easy;
      curl_easy_setopt(easy, CURLOPT_URL, t->url.c_str());
      curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
      curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
      curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(easy, CURLOPT_MAXREDIRS, options_.maxRedirects);
      curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
      curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
      curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, options_.connectTimeoutSeconds);
      curl_easy_setopt(easy, CURLOPT_TIMEOUT, options_.timeoutSeconds);
      curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
      // Keeps curl from using signals for time-outs, which does not suit a process with several
      // threads.
      curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, job->errorBuffer);
      curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Job::OnData);
      curl_easy_setopt(easy, CURLOPT_WRITEDATA, job.get());
      curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Job::OnProgress);
      curl_easy_setopt(easy, CURLOPT_XFERINFODATA, job.get());
      // Curl skips the progress callback unless this is 0.
      curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
      if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        t->Finish("network unavailable");
        continue;
      }
      jobs.emplace(easy, std::move(job));
    }
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      // Both arguments are copied out of msg before finish removes the handle, which invalidates
      // msg.
      if (msg->msg == CURLMSG_DONE) finish(msg->easy_handle, msg->data.result);
    }
    // A transfer aborted while its peer is silent gets no callback; drop it here.
    std::vector<CURL*> aborted;
    // Collected first because finish erases from jobs, which would break this iteration.
    for (auto& [easy, job] : jobs) {
      if (job->transfer->aborted.load()) aborted.push_back(easy);
    }
    for (CURL* easy : aborted) finish(easy, CURLE_ABORTED_BY_CALLBACK);
    // Setting the aborted flag does not wake the worker, so the 100 ms limit bounds how long an
    // idle poll delays noticing it.
    curl_multi_poll(multi, nullptr, 0, 100, nullptr);
  }
  std::vector<CURL*> rest;
  for (auto& [easy, job] : jobs) rest.push_back(easy);
  for (CURL* easy : rest) {
    // Makes finish report "aborted" for transfers already running, whereas queued ones get "shut
    // down".
    jobs[easy]->transfer->aborted.store(true);
    finish(easy, CURLE_ABORTED_BY_CALLBACK);
  }
}

}  // namespace engine
