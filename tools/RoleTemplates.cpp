// The map templates of the monsters and non-player characters: one prefab per role of
// the monster and character packages, standing on its cell with its picture, collider,
// fight controller and walking map event. A monster's template also carries its values
// from the monster table and the skills it fights with (MonsterSkillData). Written beside
// the pictures the art build put into those packages and added to their indexes.
#include <filesystem>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonText.h"
#include "foundation/CommonData.h"
#include "foundation/MyTool.h"
#include "tools/DataTool.h"
#include "tools/FileUtil.h"
#include "tools/MonsterSkillData.h"
#include "tools/PackageIndex.h"
#include "tools/tables/ShippedTables.h"

namespace fs = std::filesystem;

namespace Quillmere::tools {

namespace {

using Json = nlohmann::ordered_json;

// The walking pace of a role until its definition gives it its own.
constexpr int kMovePace = 30;

// A role with an armature of its own is drawn by it (its fight controller plays the role
// animations on it); one without shows its still picture.
// A role to write: its name, its agent component and, for a monster, its id.
struct Role {
  std::string name;
  Json agent;
  int monsterId = 0;
};

Json RolePrefab(const std::string& package, const Role& role, const char* event, bool animated,
                const MonsterSkillData* fights) {
  const std::string& name = role.name;
  Json figure = animated ? Json{{"type", "Armature"}, {"armatureData", {{"package", package}, {"asset", name + "_armature"}}}}
                         : Json{{"type", "SpriteRenderer"}, {"sprite", {{"package", package}, {"asset", name}}}};
  Json components = {figure, {{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {0.8, 0.8}}}, role.agent};
  Json children = Json::array();
  if (fights)
    fights->AddFightParts(role.monsterId, components, children);
  else
    components.push_back({{"type", "BattleMonsterController"}});
  components.push_back({{"type", event}});
  Json prefab = {{"name", name}, {"components", components}};
  if (!children.empty()) prefab["children"] = children;
  return prefab;
}

void WriteRoles(BuildContext& context, const std::string& package, const std::vector<Role>& roles, const char* event,
                const MonsterSkillData* fights) {
  const std::string dir = context.options.outDir + "/" + CommonData::assetBundleRootName + "/" + package;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return;  // no art, no pictures to stand on
  Json index = {{"assets", Json::array()}};
  for (const Role& role : roles) {
    const std::string& name = role.name;
    const std::string file = "role_" + name + ".json";
    const bool animated = fs::exists(dir + "/" + name + "_armature.json", ec);
    if (!WriteFileIfChanged(dir + "/" + file, RolePrefab(package, role, event, animated, fights).dump(1) + "\n"))
      context.report.Error(package + "/" + file, "/", "can not write");
    index["assets"].push_back({{"name", name}, {"kind", "prefab"}, {"file", file}});
  }
  if (!MergePackageIndex(dir + "/package.json", index)) context.report.Error(package + "/package.json", "/", "can not write");
}

}  // namespace

void BuildRoleTemplates(BuildContext& context) {
  const MonsterSkillData fights = MonsterSkillData::Load(context.options.contentDir, context.report);
  std::vector<Role> monsters, npcs;
  for (int base : {1, 101})
    for (int id = base; !MyTool::GetMonsterName(id).empty(); ++id)
      monsters.push_back({MyTool::GetMonsterName(id), fights.MonsterComponent(id, base == 101, kMovePace), id});
  for (int id = 0; !MyTool::GetNpcName(id).empty(); ++id)
    npcs.push_back({MyTool::GetNpcName(id), {{"type", "Monster"}, {"originalMoveSpeed", kMovePace}}});
  WriteRoles(context, CommonData::allMonstersBundleName, monsters, "MapMonster", &fights);
  WriteRoles(context, CommonData::allMapNpcBundleName, npcs, "MapNPC", nullptr);
}

// Every skill a monster template carries is a row of the skill table of the same class,
// and every monster skill of the table (ids above 100) is carried by some monster.
void CheckRoleTemplates(CheckContext& context) {
  const std::string package = std::string(CommonData::assetBundleRootName) + "/" + CommonData::allMonstersBundleName;
  const std::string dir = context.outDir + "/" + package;
  std::optional<std::string> indexText = ReadFileBytes(dir + "/package.json");
  std::optional<std::string> tableText = ReadFileBytes(context.outDir + "/" + kSkillDataCopy);
  if (!indexText || !tableText) return;  // a partial build without monsters or skills
  Json table = engine::json_text::Parse<Json>(*tableText);
  std::map<int, std::string> classes;
  if (table.is_object() && table.contains("Items") && table["Items"].is_array())
    for (const Json& row : table["Items"])
      if (row.is_object() && row.value("skillId", -1) >= 0) classes[row["skillId"]] = row.value("className", "");
  std::set<int> carried;
  Json index = engine::json_text::Parse<Json>(*indexText);
  if (!index.is_object() || !index.contains("assets") || !index["assets"].is_array()) return;
  for (const Json& asset : index["assets"]) {
    if (!asset.is_object() || asset.value("kind", "") != "prefab" || !asset.contains("file")) continue;
    const std::string file = package + "/" + asset.value("file", "");
    std::optional<std::string> text = ReadFileBytes(context.outDir + "/" + file);
    Json prefab = engine::json_text::Parse<Json>(text ? *text : std::string());
    if (!prefab.is_object() || !prefab.contains("children") || !prefab["children"].is_array()) continue;
    for (size_t c = 0; c < prefab["children"].size(); ++c) {
      const Json& holder = prefab["children"][c];
      if (!holder.is_object() || holder.value("name", "") != "Skills" || !holder.contains("children")) continue;
      for (size_t k = 0; k < holder["children"].size(); ++k) {
        const Json& skill = holder["children"][k];
        const std::string at = "/children/" + std::to_string(c) + "/children/" + std::to_string(k) + "/components/0";
        const Json* component = skill.contains("components") && !skill["components"].empty() ? &skill["components"][0] : nullptr;
        const int id = component ? component->value("skillId", -1) : -1;
        auto row = classes.find(id);
        if (row == classes.end()) {
          context.report.Error(file, at + "/skillId", "no skill " + std::to_string(id) + " in the skill table");
          continue;
        }
        if (component->value("type", "") != row->second)
          context.report.Error(file, at + "/type", "skill " + std::to_string(id) + " is a " + row->second);
        carried.insert(id);
      }
    }
  }
  for (const auto& [id, kind] : classes)
    if (id > 100 && !carried.count(id))
      context.report.Error(kSkillDataCopy, "/Items", "monster skill " + std::to_string(id) + " (" + kind + ") is carried by no monster");
}

}  // namespace Quillmere::tools
