/*
 * Starts an external program and waits for it, turning the outcome into text, and searches PATH
 * for executables.
 */
#include "tools/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

extern char** environ;

namespace Quillmere::tools {

std::string RunProgram(const std::vector<std::string>& argv) {
  if (argv.empty()) return "no program";
  std::vector<char*> args;
  // The pointers refer to the strings in `argv`, which must stay unchanged until the spawn; the
  // cast only satisfies the C signature.
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns its error number directly, so errno is not consulted here.
  if (rc != 0) return argv[0] + ": can not start: " + std::strerror(rc);

  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    // A signal can interrupt the wait while the child still runs; waiting again makes sure that
    // its status is collected.
    if (errno != EINTR) return argv[0] + ": lost the process: " + std::strerror(errno);
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
  if (WIFEXITED(status)) return argv[0] + ": exit status " + std::to_string(WEXITSTATUS(status));
  return argv[0] + ": killed by signal " + std::to_string(WTERMSIG(status));
}

bool ProgramOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (!path || name.empty() || name.find('/') != std::string::npos) return false;
  std::stringstream dirs(path);
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    // An empty PATH entry means the current directory: "/usr/bin::/bin" tries "./name" second.
    std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return true;
  }
  return false;
}

}  // namespace Quillmere::tools
