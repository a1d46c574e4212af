/*
 * Derives reachability from a scan of the network interfaces and opens URLs in a child process
 * that a detached thread waits for.
 */
#include "engine/platform/SystemPlatform.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

NetworkReachability SystemPlatform::Reachability() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  bool up = false;
  for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
    if (!i->ifa_addr) continue;
    unsigned flags = i->ifa_flags;
    up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  // The scan ends through its loop condition, not a return, so the list is freed on each path
  // after getifaddrs succeeds.
  freeifaddrs(list);
  return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

bool SystemPlatform::OpenURL(const std::string& url) {
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    Log::Error("OpenURL: cannot start xdg-open for " + url);
    return false;
  }
  // Reaped off the main thread: xdg-open may wait for the browser.
  std::thread([pid] {
    int status = 0;
    // Without this wait the ended child would remain a zombie.
    waitpid(pid, &status, 0);
  }).detach();
  // True means only that the process started; its exit status is dropped.
  return true;
}

}  // namespace engine
