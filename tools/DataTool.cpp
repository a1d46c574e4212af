/*
 * Runs the content kinds over the data folder, either to build it or to check it. RunBuild and
 * RunValidate walk the one table from ContentKinds in its order and call each kind through
 * RunStep, which turns exceptions into report entries so that a failing kind does not keep the
 * later ones from running. Success is judged by the report's error count, not by what RunStep
 * returns.
 */
#include "tools/DataTool.h"

#include <exception>
#include <filesystem>

namespace Quillmere::tools {

const std::vector<ContentKind>& ContentKinds() {
  // The effect templates read the package index already in the output folder and do nothing
  // without one, so they have to stay behind art.
  static const std::vector<ContentKind> kinds = {
      {"build settings", &BuildBuildSettings, &CheckBuildSettings},
      {"words", &BuildWords, &CheckWords},
      {"data files", &BuildDataFiles, &CheckDataFiles},
      // Art writes packages, so it runs before the package step lists them in the manifest.
      {"art and sounds", &BuildArtAndSounds, &CheckSounds},
      {"role templates", &BuildRoleTemplates, &CheckRoleTemplates},
      {"skill templates", &BuildSkillTemplates, &CheckSkillTemplates},
      {"effect templates", &BuildEffectTemplates, &CheckEffectTemplates},
      {"packages", &BuildPackages, &CheckPackages},
      {"font", &BuildFont, &CheckFont},
      {"levels", &BuildLevels, &CheckLevels},
      {"tables", &BuildTables, &CheckTables},
  };
  return kinds;
}

bool RunStep(const std::string& stepName, Report& report, const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const std::exception& e) {
    report.Error(stepName, "/", std::string("the step stopped: ") + e.what());
  } catch (...) {
    report.Error(stepName, "/", "the step stopped on an unknown failure");
  }
  return false;
}

bool RunBuild(const BuildOptions& options, Report& report) {
  // With outDir "out" and no cacheDir the cache goes to "out.cache".
  std::string cacheDir = options.cacheDir.empty() ? options.outDir + ".cache" : options.cacheDir;
  std::error_code ec;
  std::filesystem::create_directories(options.outDir + "/Data", ec);
  if (ec) {
    report.Error(options.outDir, "/", "can not create the data folder: " + ec.message());
    return false;
  }
  // The report may already hold errors from earlier work, so only those added here decide the
  // result.
  int before = report.ErrorCount();
  BuildContext context{options, cacheDir, report};
  for (const ContentKind& kind : ContentKinds())
    RunStep(std::string("build ") + kind.name, report, [&] { kind.build(context); });
  return report.ErrorCount() == before;
}

bool RunValidate(const std::string& outDir, Report& report, const WordRules& wordRules) {
  int before = report.ErrorCount();
  CheckContext context{outDir, wordRules, report};
  for (const ContentKind& kind : ContentKinds())
    RunStep(std::string("check ") + kind.name, report, [&] { kind.check(context); });
  return report.ErrorCount() == before;
}

}  // namespace Quillmere::tools
