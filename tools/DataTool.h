#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tools/ClipBuilder.h"
#include "tools/Report.h"
#include "tools/WordChecks.h"

namespace engine {
class AssetBundle;
}

namespace Quillmere::tools {

// What one build run reads and writes.
struct BuildOptions {
  std::string contentDir;
  std::string outDir;
  // Clips and stamps of earlier runs; empty means "<outDir>.cache" beside the data folder.
  std::string cacheDir;
  // Makes a clip; empty means the speech synthesiser. `clipMakerKey` names its settings.
  ClipMaker clipMaker;
  std::string clipMakerKey;
};

struct BuildContext {
  const BuildOptions& options;
  std::string cacheDir;
  Report& report;
};

struct CheckContext {
  std::string outDir;
  const WordRules& wordRules;
  Report& report;
};

// One kind of content: how it is built into the data folder, and how the built data
// is checked. Each kind lives in its own source file and is listed in ContentKinds().
struct ContentKind {
  const char* name;
  void (*build)(BuildContext&);
  void (*check)(CheckContext&);
};

const std::vector<ContentKind>& ContentKinds();

// Runs one step of the tool. Anything the step throws is reported as an error naming the
// step, so a broken input never ends the tool without a report; false then.
bool RunStep(const std::string& stepName, Report& report, const std::function<void()>& step);

// Builds every kind in list order; true when no error was reported.
bool RunBuild(const BuildOptions& options, Report& report);
// Checks the data folder with every kind's checks; true when no error was reported.
bool RunValidate(const std::string& outDir, Report& report, const WordRules& wordRules = kShippedWordRules);

// The kinds, defined in their own files.
void BuildBuildSettings(BuildContext& context);
void CheckBuildSettings(CheckContext& context);
void BuildWords(BuildContext& context);
void CheckWords(CheckContext& context);
void BuildDataFiles(BuildContext& context);
void CheckDataFiles(CheckContext& context);
void BuildArtAndSounds(BuildContext& context);
void CheckSounds(CheckContext& context);
void BuildRoleTemplates(BuildContext& context);
void CheckRoleTemplates(CheckContext& context);
void BuildSkillTemplates(BuildContext& context);
void CheckSkillTemplates(CheckContext& context);
void BuildEffectTemplates(BuildContext& context);
void CheckEffectTemplates(CheckContext& context);
// What is wrong with the template of a named effect in the opened effects package, or "".
std::string EffectTemplateFault(engine::AssetBundle& effects, const std::string& name);
void BuildPackages(BuildContext& context);
void CheckPackages(CheckContext& context);
void BuildFont(BuildContext& context);
void CheckFont(CheckContext& context);
void BuildLevels(BuildContext& context);
void CheckLevels(CheckContext& context);
void BuildTables(BuildContext& context);
void CheckTables(CheckContext& context);

}  // namespace Quillmere::tools
