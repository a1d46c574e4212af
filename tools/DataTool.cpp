#include "tools/DataTool.h"

#include <filesystem>

namespace Quillmere::tools {

const std::vector<ContentKind>& ContentKinds() {
  static const std::vector<ContentKind> kinds = {
      {"build settings", &BuildBuildSettings, &CheckBuildSettings},
      {"words", &BuildWords, &CheckWords},
      {"data files", &BuildDataFiles, &CheckDataFiles},
      // Art writes packages, so it runs before the package step lists them in the manifest.
      {"art and sounds", &BuildArtAndSounds, &CheckSounds},
      {"role templates", &BuildRoleTemplates, &CheckRoleTemplates},
      {"packages", &BuildPackages, &CheckPackages},
      {"font", &BuildFont, &CheckFont},
      {"levels", &BuildLevels, &CheckLevels},
      {"tables", &BuildTables, &CheckTables},
  };
  return kinds;
}

bool RunBuild(const BuildOptions& options, Report& report) {
  std::string cacheDir = options.cacheDir.empty() ? options.outDir + ".cache" : options.cacheDir;
  std::error_code ec;
  std::filesystem::create_directories(options.outDir + "/Data", ec);
  if (ec) {
    report.Error(options.outDir, "/", "can not create the data folder: " + ec.message());
    return false;
  }
  int before = report.ErrorCount();
  BuildContext context{options, cacheDir, report};
  for (const ContentKind& kind : ContentKinds()) kind.build(context);
  return report.ErrorCount() == before;
}

bool RunValidate(const std::string& outDir, Report& report, const WordRules& wordRules) {
  int before = report.ErrorCount();
  CheckContext context{outDir, wordRules, report};
  for (const ContentKind& kind : ContentKinds()) kind.check(context);
  return report.ErrorCount() == before;
}

}  // namespace Quillmere::tools
