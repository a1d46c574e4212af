#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tools/Report.h"

namespace Quillmere::tools {

// Gathers what the game's loaders log while the data tool reads a file, so that each
// warning and error becomes a finding of the report. A capture someone else started (a
// test's) keeps running with all its entries; otherwise the capture runs while this
// lives. One per reading step, on the stack.
class LoggedMessages {
 public:
  LoggedMessages();
  ~LoggedMessages();
  LoggedMessages(const LoggedMessages&) = delete;
  LoggedMessages& operator=(const LoggedMessages&) = delete;

  // The warnings and errors logged since construction or the last Take.
  std::vector<engine::LogEntry> Take();
  // Takes them as errors under `label`. A message "<prefix>: /pointer text" (the prefix
  // being `label` or `prefix`) is reported at that pointer; any other at "/".
  void ReportAs(const std::string& label, Report& report, const std::string& prefix = "");

 private:
  bool ownCapture_;
  size_t seen_ = 0;
};

}  // namespace Quillmere::tools
