// Build settings: copied from the content folder as they are, checked on both sides.
#include "engine/core/Log.h"
#include "foundation/BuildSettings.h"
#include "foundation/DataHandler.h"
#include "tools/DataTool.h"
#include "tools/FileUtil.h"

namespace Quillmere::tools {

namespace {

const char* const kFile = "BuildSettings.json";

// Loads the file with the game's own reader; its complaints and the rules on the key
// and the version become errors under `label`.
bool CheckSettingsFile(const std::string& path, const std::string& label, Report& report) {
  int before = report.ErrorCount();
  engine::Log::StartCapture();
  std::shared_ptr<BuildSettings> settings = DataHandler::LoadDataToSingleModelWithPath<BuildSettings>(path);
  engine::Log::StopCapture();
  for (const engine::LogEntry& e : engine::Log::Captured()) {
    if (e.level == engine::LogLevel::Info) continue;
    std::string text = e.message.rfind(path + ": ", 0) == 0 ? e.message.substr(path.size() + 2) : e.message;
    size_t blank = text.find(' ');
    if (!text.empty() && text[0] == '/' && blank != std::string::npos)
      report.Error(label, text.substr(0, blank), text.substr(blank + 1));
    else
      report.Error(label, "/", text);
  }
  engine::Log::ClearCaptured();
  if (!settings) {
    report.Error(label, "/", "missing, empty or not a JSON object");
    return false;
  }
  if (settings->cipherKey.size() != 32)
    report.Error(label, "/cipherKey", "must be 32 bytes, is " + std::to_string(settings->cipherKey.size()));
  if (!(settings->dataVersion > 0)) report.Error(label, "/dataVersion", "must be greater than 0");
  return report.ErrorCount() == before;
}

}  // namespace

void BuildBuildSettings(BuildContext& context) {
  const std::string source = context.options.contentDir + "/" + kFile;
  if (!CheckSettingsFile(source, source, context.report)) return;
  std::optional<std::string> bytes = ReadFileBytes(source);
  if (!bytes || !WriteFileIfChanged(context.options.outDir + "/" + kFile, *bytes))
    context.report.Error(kFile, "/", "can not copy into the data folder");
}

void CheckBuildSettings(CheckContext& context) {
  CheckSettingsFile(context.outDir + "/" + kFile, kFile, context.report);
}

}  // namespace Quillmere::tools
