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

// The log. Warnings and errors always reach stderr, and a log file when one is set (the
// desktop keeps a small one in the writable folder, rotated to "<file>.1" when full);
// the switch (the game turns it off at start-up) silences only the debug messages. A
// capture, when on, records every entry regardless so tests can read it.
class Log {
 public:
  static void Info(const std::string& message) { Write(LogLevel::Info, message); }
  static void Warning(const std::string& message) { Write(LogLevel::Warning, message); }
  static void Error(const std::string& message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, const std::string& message);

  // Debug messages (Info) on or off.
  static void SetEnabled(bool enabled);
  static bool IsEnabled();
  // Appends what is shown to this file too; past maxBytes it moves to "<path>.1" and a
  // new file starts. An empty path stops the file.
  static void SetFile(const std::string& path, size_t maxBytes = 256 * 1024);

  static void StartCapture();
  static void StopCapture();
  static bool IsCapturing();
  static std::vector<LogEntry> Captured();
  // True when some captured entry contains the text.
  static bool CapturedContains(const std::string& text);
  static void ClearCaptured();
};

}  // namespace engine
