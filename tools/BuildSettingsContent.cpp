// Build settings: copied from the content folder as they are, checked on both sides.
#include "foundation/BuildSettings.h"
#include "foundation/DataHandler.h"
#include "tools/DataTool.h"
#include "tools/FileUtil.h"
#include "tools/LoggedMessages.h"

namespace Quillmere::tools {

namespace {

const char* const kFile = "BuildSettings.json";

// Loads the file with the game's own reader; its complaints and the rules on the key
// and the version become errors under `label`.
bool CheckSettingsFile(const std::string& path, const std::string& label, Report& report) {
  int before = report.ErrorCount();
  std::shared_ptr<BuildSettings> settings;
  {
    LoggedMessages logged;
    settings = DataHandler::LoadDataToSingleModelWithPath<BuildSettings>(path);
    logged.ReportAs(label, report, path);
  }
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
