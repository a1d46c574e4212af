/*
 * Exercises the curl web backend against a small HTTP server that runs in a thread of the test
 * process. A request starts with WebRequest::Get and is moved along by stepping frames, while the
 * server answers from a table of canned replies. One test covers success, redirects, the size
 * limit and errors; the other aborts a transfer that has stalled. The server must outlive the
 * requests made to it, so each test creates it first.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/CurlWeb.h"
#include "engine/net/WebRequest.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

// A one-thread HTTP server on 127.0.0.1 with canned replies by path, one request per
// connection. "/stall" sends headers and then nothing. Every wait is bounded and the server stops with the test.
class LoopbackServer {
 public:
  // The port is left at 0, so the system picks a free one. If bind or listen fails, no thread
  // starts and port() stays 0.
  explicit LoopbackServer(std::map<std::string, std::string> replies) : replies_(std::move(replies)) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (bind(fd_, reinterpret_cast<sockaddr*>(&addr), len) != 0 || listen(fd_, 16) != 0) return;
    // Writes the address back with the port the system chose.
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  // The thread is joined before `open_` is read, so the list needs no lock: until then only the
  // server thread touches it.
  ~LoopbackServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    for (int c : open_) close(c);
    close(fd_);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int port() const { return port_; }

 private:
  void Serve() {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!stop_ && std::chrono::steady_clock::now() < deadline) {
      pollfd p{fd_, POLLIN, 0};
      // Waking every 20 ms lets the loop notice `stop_` soon even when nobody connects.
      if (poll(&p, 1, 20) <= 0) continue;
      int c = accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      open_.push_back(c);
      std::string request;
      char buf[2048];
      // Reads up to the blank line that ends the headers, as they may arrive in pieces. After 2
      // seconds of silence it goes on with what it has.
      while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd q{c, POLLIN, 0};
        if (poll(&q, 1, 2000) <= 0) break;
        ssize_t n = recv(c, buf, sizeof buf, 0);
        if (n <= 0) break;
        request.append(buf, static_cast<size_t>(n));
      }
      // In `GET /ok HTTP/1.1` the first space is at 3, so the path starts at 4 and runs to the
      // space at 7. Without a space, npos + 1 wraps to 0 and the whole text is taken as the path.
      size_t start = request.find(' ') + 1;
      std::string path = request.substr(start, request.find(' ', start) - start);
      auto it = replies_.find(path);
      std::string reply = it != replies_.end() ? it->second : "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
      // MSG_NOSIGNAL turns a client that has already hung up into an error return; the signal sent
      // otherwise would end the test process.
      send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
      // A stalled connection stays in `open_` until the destructor closes it. For the rest, the
      // last entry is the one just pushed.
      if (path != "/stall") {
        close(c);
        open_.pop_back();
      }
    }
  }

  std::map<std::string, std::string> replies_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::vector<int> open_;
  std::thread thread_;
};

std::string Ok(const std::string& body) {
  return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}
std::string Redirect(const std::string& to) {
  return "HTTP/1.1 302 Found\r\nLocation: " + to + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

class CurlWebTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    CurlWeb::Options options;
    // The limit sits between the short bodies and the 4000 bytes of `/big`.
    options.maxBytes = 1000;
    options.timeoutSeconds = 10;
    engine().web().UseBackend(std::make_unique<CurlWeb>(options));
  }
  // Steps frames until the request is done, for at most ten seconds of wall time.
  void WaitDone(const std::shared_ptr<WebRequest>& r) {
    // The deadline uses wall time, because the server answers in real time however much game time
    // the steps add.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!r->isDone() && std::chrono::steady_clock::now() < deadline) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A fatal failure here leaves just this helper; the calling test carries on.
    ASSERT_TRUE(r->isDone()) << r->url();
  }
};

TEST_F(CurlWebTest, TransfersOverLoopback) {
  LoopbackServer server({{"/ok", Ok("hello")},
                         {"/big", Ok(std::string(4000, 'x'))},
                         {"/moved", Redirect("/ok")},
                         {"/loop", Redirect("/loop")},
                         {"/to-file", Redirect("file:///etc/hostname")}});
  ASSERT_NE(server.port(), 0);
  struct Case {
    std::string path;
    std::string text;
    long code;
    std::string errorPart;  // empty: success
  };
  // A 404 is a complete reply and keeps its code, while transfers that break off report 0.
  // `edirect` and `rotocol` omit the first letter, so they match with either capitalisation.
  std::vector<Case> cases = {
      {"/ok", "hello", 200, ""},
      {"/moved", "hello", 200, ""},
      {"/missing", "", 404, "404"},
      {"/big", "", 0, "larger than 1000"},
      {"/loop", "", 0, "edirect"},
      {"/to-file", "", 0, "rotocol"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto r = WebRequest::Get(server.Url(c.path));
    WaitDone(r);
    EXPECT_EQ(r->text(), c.text);
    EXPECT_EQ(r->responseCode(), c.code);
    if (c.errorPart.empty()) {
      EXPECT_EQ(r->error(), "");
    } else {
      EXPECT_NE(r->error().find(c.errorPart), std::string::npos) << r->error();
    }
  }
}

TEST_F(CurlWebTest, AbortStopsAStalledTransfer) {
  // Promises 100 bytes but sends the 7 of `partial`, so the client keeps waiting for the other 93.
  LoopbackServer server(std::map<std::string, std::string>{
      {"/stall", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\npartial"}});
  auto r = WebRequest::Get(server.Url("/stall"));
  Step(1.0 / 30, 3);
  EXPECT_FALSE(r->isDone());
  r->Abort();
  EXPECT_TRUE(r->isDone());
  EXPECT_EQ(r->error(), "aborted");
  // The backend lets go of it: tearing down does not wait for the server.
  auto start = std::chrono::steady_clock::now();
  // Replacing the backend drops the old one, which must take well under its 10-second timeout.
  engine().web().UseBackend(nullptr);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

}  // namespace
