#include "tools/tables/TableReader.h"

#include "engine/core/Log.h"
#include "tools/FileUtil.h"

namespace Quillmere::tools {

std::optional<record_json::ordered_json> TableReader::Json(const std::string& file, bool required) {
  const std::string label = Label(file);
  std::optional<std::string> text = ReadFileBytes(dataDir_ + "/" + file);
  if (!text) {
    report_.Error(label, "/", "can not be read");
    return std::nullopt;
  }
  if (text->empty()) {
    if (required) report_.Error(label, "/", "is empty");
    return std::nullopt;
  }
  auto json = record_json::ordered_json::parse(*text, nullptr, false);
  if (json.is_discarded()) {
    report_.Error(label, "/", "not valid JSON");
    return std::nullopt;
  }
  return json;
}

void TableReader::BeginCapture() {
  engine::Log::StartCapture();
  engine::Log::ClearCaptured();
}

// The reader logs "<label>: <pointer> is not <kind>"; each line becomes one error.
void TableReader::EndCapture(const std::string& label) {
  for (const engine::LogEntry& e : engine::Log::Captured()) {
    std::string message = e.message.rfind(label + ": ", 0) == 0 ? e.message.substr(label.size() + 2) : e.message;
    size_t space = message.find(' ');
    if (space == std::string::npos) report_.Error(label, "/", message);
    else report_.Error(label, message.substr(0, space), message.substr(space + 1));
  }
  engine::Log::ClearCaptured();
  engine::Log::StopCapture();
}

}  // namespace Quillmere::tools
