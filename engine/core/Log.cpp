/*
 * Sends log messages to stderr, an optional size-limited file and an optional in-memory capture.
 * All of them share one state object, and each public call holds its mutex, so threads can log at
 * once. Rotate takes no lock itself and relies on its caller holding it.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

namespace {
struct LogState {
  std::mutex mutex;
  bool enabled = true;
  bool capturing = false;
  std::vector<LogEntry> captured;
  std::string filePath;
  std::FILE* file = nullptr;
  size_t fileBytes = 0;
  size_t maxFileBytes = 0;
};
LogState& State() {
  // Built on first use, so logging during static initialisation finds it ready.
  static LogState state;
  return state;
}
const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "";
}

// Moves a full log file to "<path>.1" (replacing the older one) and starts a new one.
void Rotate(LogState& s) {
  // Closed before the rename, so that the stream does not go on writing to the moved file.
  if (s.file) std::fclose(s.file);
  std::rename(s.filePath.c_str(), (s.filePath + ".1").c_str());
  s.file = std::fopen(s.filePath.c_str(), "a");
  s.fileBytes = 0;
}

}  // namespace

void Log::Write(LogLevel level, const std::string& message) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  // Captured before the enabled check, so muted info messages are still recorded; warnings and
  // errors ignore that switch.
  if (s.capturing) s.captured.push_back({level, message});
  if (level == LogLevel::Info && !s.enabled) return;
  std::fprintf(stderr, "[%s] %s\n", LevelName(level), message.c_str());
  if (s.file) {
    int n = std::fprintf(s.file, "[%s] %s\n", LevelName(level), message.c_str());
    std::fflush(s.file);
    s.fileBytes += n > 0 ? static_cast<size_t>(n) : 0;
    // Checked after writing, so a file can pass the limit by one message: at 90 of 100 bytes, a
    // 20-byte line is written whole, then the file rotates.
    if (s.fileBytes > s.maxFileBytes) Rotate(s);
  }
}

void Log::SetFile(const std::string& path, size_t maxBytes) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
  s.filePath = path;
  s.maxFileBytes = maxBytes;
  if (path.empty()) return;
  s.file = std::fopen(path.c_str(), "a");
  // The position after opening for append may not be the end, so it is set before ftell measures
  // the existing size.
  if (s.file) std::fseek(s.file, 0, SEEK_END);
  s.fileBytes = s.file ? static_cast<size_t>(std::ftell(s.file)) : 0;
  if (s.file && s.fileBytes > s.maxFileBytes) Rotate(s);
}

void Log::SetEnabled(bool enabled) {
  std::lock_guard lock(State().mutex);
  State().enabled = enabled;
}

bool Log::IsEnabled() {
  std::lock_guard lock(State().mutex);
  return State().enabled;
}

void Log::StartCapture() {
  std::lock_guard lock(State().mutex);
  State().capturing = true;
  State().captured.clear();
}

void Log::StopCapture() {
  std::lock_guard lock(State().mutex);
  // Entries stay readable until the next StartCapture or ClearCaptured.
  State().capturing = false;
}

bool Log::IsCapturing() {
  std::lock_guard lock(State().mutex);
  return State().capturing;
}

std::vector<LogEntry> Log::Captured() {
  std::lock_guard lock(State().mutex);
  return State().captured;
}

bool Log::CapturedContains(const std::string& text) {
  std::lock_guard lock(State().mutex);
  for (auto& e : State().captured)
    if (e.message.find(text) != std::string::npos) return true;
  return false;
}

void Log::ClearCaptured() {
  std::lock_guard lock(State().mutex);
  State().captured.clear();
}

}  // namespace engine
