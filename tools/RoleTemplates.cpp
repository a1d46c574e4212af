// The map templates of the monsters and non-player characters: one prefab per role of
// the monster and character packages, standing on its cell with its picture, collider,
// fight controller and walking map event. Written beside the pictures the art build put
// into those packages and added to their indexes.
#include <filesystem>

#include <nlohmann/json.hpp>

#include "foundation/CommonData.h"
#include "foundation/MyTool.h"
#include "tools/DataTool.h"
#include "tools/FileUtil.h"
#include "tools/PackageIndex.h"

namespace fs = std::filesystem;

namespace Quillmere::tools {

namespace {

using Json = nlohmann::ordered_json;

// The walking pace of a role until its definition gives it its own.
constexpr int kMovePace = 30;

Json RolePrefab(const std::string& package, const std::string& name, Json agent, const char* event) {
  return {{"name", name},
          {"components",
           {{{"type", "SpriteRenderer"}, {"sprite", {{"package", package}, {"asset", name}}}},
            {{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {0.8, 0.8}}},
            agent,
            {{"type", "BattleMonsterController"}},
            {{"type", event}}}}};
}

void WriteRoles(BuildContext& context, const std::string& package, const std::vector<std::pair<std::string, Json>>& roles,
                const char* event) {
  const std::string dir = context.options.outDir + "/" + CommonData::assetBundleRootName + "/" + package;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return;  // no art, no pictures to stand on
  Json index = {{"assets", Json::array()}};
  for (const auto& [name, agent] : roles) {
    const std::string file = "role_" + name + ".json";
    if (!WriteFileIfChanged(dir + "/" + file, RolePrefab(package, name, agent, event).dump(1) + "\n"))
      context.report.Error(package + "/" + file, "/", "can not write");
    index["assets"].push_back({{"name", name}, {"kind", "prefab"}, {"file", file}});
  }
  if (!MergePackageIndex(dir + "/package.json", index)) context.report.Error(package + "/package.json", "/", "can not write");
}

}  // namespace

void BuildRoleTemplates(BuildContext& context) {
  std::vector<std::pair<std::string, Json>> monsters, npcs;
  for (int base : {1, 101})
    for (int id = base; !MyTool::GetMonsterName(id).empty(); ++id)
      monsters.push_back({MyTool::GetMonsterName(id), {{"type", "Monster"}, {"monsterId", id}, {"isBoss", base == 101}, {"originalMoveSpeed", kMovePace}}});
  for (int id = 0; !MyTool::GetNpcName(id).empty(); ++id) npcs.push_back({MyTool::GetNpcName(id), {{"type", "Monster"}, {"originalMoveSpeed", kMovePace}}});
  WriteRoles(context, CommonData::allMonstersBundleName, monsters, "MapMonster");
  WriteRoles(context, CommonData::allMapNpcBundleName, npcs, "MapNPC");
}

void CheckRoleTemplates(CheckContext&) {}

}  // namespace Quillmere::tools
