#pragma once
#include <mutex>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string message;
};

// The debug log. Output to stderr can be switched off (the game does so at start-up);
// a capture, when on, records every entry regardless so tests can read it.
class Log {
 public:
  static void Info(const std::string& message) { Write(LogLevel::Info, message); }
  static void Warning(const std::string& message) { Write(LogLevel::Warning, message); }
  static void Error(const std::string& message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, const std::string& message);

  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  static void StartCapture();
  static void StopCapture();
  static bool IsCapturing();
  static std::vector<LogEntry> Captured();
  // True when some captured entry contains the text.
  static bool CapturedContains(const std::string& text);
  static void ClearCaptured();
};

}  // namespace engine
