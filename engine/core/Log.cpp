#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

namespace {
struct LogState {
  std::mutex mutex;
  bool enabled = true;
  bool capturing = false;
  std::vector<LogEntry> captured;
};
LogState& State() {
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
}  // namespace

void Log::Write(LogLevel level, const std::string& message) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (s.capturing) s.captured.push_back({level, message});
  if (s.enabled) std::fprintf(stderr, "[%s] %s\n", LevelName(level), message.c_str());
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
