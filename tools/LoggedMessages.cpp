/*
 * Turns captured log entries of any level but Info into report errors by keeping an index into the
 * shared capture buffer, which it starts, stops and clears only when no capture was running
 * before.
 */
#include "tools/LoggedMessages.h"

namespace Quillmere::tools {

LoggedMessages::LoggedMessages() : ownCapture_(!engine::Log::IsCapturing()) {
  if (ownCapture_) engine::Log::StartCapture();
  else seen_ = engine::Log::Captured().size();
}

LoggedMessages::~LoggedMessages() {
  if (ownCapture_) {
    engine::Log::StopCapture();
    engine::Log::ClearCaptured();
  }
}

std::vector<engine::LogEntry> LoggedMessages::Take() {
  std::vector<engine::LogEntry> all = engine::Log::Captured();
  // Someone cleared the buffer meanwhile: everything in it is new.
  if (seen_ > all.size()) seen_ = 0;
  std::vector<engine::LogEntry> taken;
  for (size_t i = seen_; i < all.size(); ++i)
    if (all[i].level != engine::LogLevel::Info) taken.push_back(all[i]);
  seen_ = all.size();
  return taken;
}

void LoggedMessages::ReportAs(const std::string& label, Report& report, const std::string& prefix) {
  for (const engine::LogEntry& e : Take()) {
    std::string text = e.message;
    // Only the first matching prefix is cut. With label "a.json", "a.json: /x/1 bad value" becomes
    // "/x/1 bad value", which splits at the blank into pointer "/x/1" and text "bad value".
    for (const std::string& p : {label, prefix})
      if (!p.empty() && text.rfind(p + ": ", 0) == 0) {
        text = text.substr(p.size() + 2);
        break;
      }
    size_t blank = text.find(' ');
    if (!text.empty() && text[0] == '/' && blank != std::string::npos)
      report.Error(label, text.substr(0, blank), text.substr(blank + 1));
    else
      report.Error(label, "/", text);
  }
}

}  // namespace Quillmere::tools
