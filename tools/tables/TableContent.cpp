// The shipped tables: the build keeps the skill data beside the data folder for the
// checks and holds the data version to the lock; the checks read every table with the
// game's record reader and test the rules the game relies on.
#include <filesystem>

#include "tools/DataTool.h"
#include "tools/FileUtil.h"
#include "tools/tables/DataVersionLock.h"
#include "tools/tables/TableChecks.h"

namespace Quillmere::tools {

void BuildTables(BuildContext& context) {
  const std::string& contentDir = context.options.contentDir;
  if (std::optional<std::string> skills = ReadFileBytes(contentDir + "/skills/skills.json")) {
    const std::string target = context.options.outDir + "/" + kSkillDataCopy;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(target).parent_path(), ec);
    if (!WriteFileIfChanged(target, *skills)) context.report.Error(kSkillDataCopy, "/", "can not write");
  }
  DataVersionLock::Check(contentDir, context.report);
}

void CheckTables(CheckContext& context) {
  // A data folder without the floor table is a partial build (words or packages only)
  // and is left alone.
  std::error_code ec;
  if (!std::filesystem::exists(context.outDir + "/Data/GameLevelDatas.json", ec)) return;
  TableReader reader(context.outDir + "/Data", context.report);
  ShippedTables tables = ShippedTables::Load(context.outDir, reader);
  CheckItemTables(tables, context.report);
  CheckRewardGrades(tables, context.report);
  CheckFloorTables(tables, context.report);
  CheckNpcs(tables, context.report);
  CheckStoryTables(tables, context.report);
  CheckRecords(tables, reader);
}

}  // namespace Quillmere::tools
