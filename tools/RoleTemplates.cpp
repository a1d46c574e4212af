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

Json Ref(const std::string& path, const std::string& component) { return {{"path", path}, {"component", component}}; }

// The alert areas in front of a monster, in facing order (up, down, left, right): each an
// outline two cells deep and a cell wide, starting at the edge of the monster's cell.
Json AlertAreas() {
  struct Area {
    const char* name;
    float dx, dy;
  };
  const Area areas[] = {{"AlertUp", 0, 1}, {"AlertDown", 0, -1}, {"AlertLeft", -1, 0}, {"AlertRight", 1, 0}};
  Json children = Json::array();
  for (const Area& a : areas) {
    // Along the facing from 0.5 to 2.5 cells, across it 0.45 to either side.
    auto point = [&](float along, float across) {
      return Json{a.dx * along + a.dy * across, a.dy * along + a.dx * across};
    };
    Json outline = {point(0.5f, -0.45f), point(2.5f, -0.45f), point(2.5f, 0.45f), point(0.5f, 0.45f), point(0.5f, -0.45f)};
    children.push_back({{"name", a.name},
                        {"layer", CommonData::sensorLayer},
                        {"components",
                         {{{"type", "EdgeCollider2D"}, {"isTrigger", true}, {"points", outline}},
                          {{"type", "MonsterAlertArea"}, {"mapMonster", Ref(".", "MapMonster")}}}}});
  }
  return children;
}

// The speech bubble over a monster and its label, which says one of its words or lines.
Json SpeechBubble() {
  return {{"name", "MonsterSay"},
          {"transform", {{"localPosition", {0.0, 0.75, 0.0}}}},
          {"components", {{{"type", "SpriteRenderer"}, {"sortingOrder", 100}}}},
          {"children",
           {{{"name", "Label"},
             {"components", {{{"type", "WorldText"}, {"fontSize", 16}, {"sortingOrder", 101}}}}}}}};
}

// A role with an armature of its own is drawn by it (its fight controller plays the role
// animations on it); one without shows its still picture. A monster also carries its
// alert areas and its speech bubble.
Json RolePrefab(const std::string& package, const std::string& name, Json agent, const char* event, bool animated) {
  Json figure = animated ? Json{{"type", "Armature"}, {"armatureData", {{"package", package}, {"asset", name + "_armature"}}}}
                         : Json{{"type", "SpriteRenderer"}, {"sprite", {{"package", package}, {"asset", name}}}};
  Json walker = {{"type", event}};
  Json prefab = {{"name", name}};
  if (std::string(event) == "MapMonster") {
    walker["alertAreas"] = Json::array();
    for (const char* area : {"AlertUp", "AlertDown", "AlertLeft", "AlertRight"})
      walker["alertAreas"].push_back(Ref(area, "MonsterAlertArea"));
    walker["monsterSayContainer"] = Ref("MonsterSay", "SpriteRenderer");
    walker["tmPro"] = Ref("MonsterSay/Label", "WorldText");
  }
  prefab["components"] = {figure,
                          {{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {0.8, 0.8}}},
                          agent,
                          {{"type", "BattleMonsterController"}},
                          walker};
  if (std::string(event) == "MapMonster") {
    Json children = AlertAreas();
    children.push_back(SpeechBubble());
    prefab["children"] = children;
  }
  return prefab;
}

void WriteRoles(BuildContext& context, const std::string& package, const std::vector<std::pair<std::string, Json>>& roles,
                const char* event) {
  const std::string dir = context.options.outDir + "/" + CommonData::assetBundleRootName + "/" + package;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return;  // no art, no pictures to stand on
  Json index = {{"assets", Json::array()}};
  for (const auto& [name, agent] : roles) {
    const std::string file = "role_" + name + ".json";
    const bool animated = fs::exists(dir + "/" + name + "_armature.json", ec);
    if (!WriteFileIfChanged(dir + "/" + file, RolePrefab(package, name, agent, event, animated).dump(1) + "\n"))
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
