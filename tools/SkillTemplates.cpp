// The skill templates: one prefab per row of the skill table whose class is a skill
// component of the game, in the package "skills/skills", with the row's fields as the
// component's fields. Rows of classes the game does not have yet wait for their components.
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "battle/Skill.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/JsonText.h"
#include "foundation/CommonData.h"
#include "foundation/SceneBuilder.h"
#include "tools/DataTool.h"
#include "tools/FileUtil.h"
#include "tools/PackageIndex.h"

namespace fs = std::filesystem;

namespace Quillmere::tools {

namespace {

using Json = nlohmann::ordered_json;

// The skill classes the game has: registered components that are skills.
std::set<std::string> SkillClasses() {
  engine::ComponentRegistry registry;
  SceneBuilder::RegisterComponents(registry);
  std::set<std::string> classes;
  for (const std::string& name : registry.Names())
    if (auto made = registry.Create(name); dynamic_cast<Skill*>(made.get())) classes.insert(name);
  return classes;
}

}  // namespace

void BuildSkillTemplates(BuildContext& context) {
  const std::string source = "skills/skills.json";
  std::optional<std::string> text = ReadFileBytes(context.options.contentDir + "/" + source);
  if (!text) return;
  Json table = engine::json_text::Parse<Json>(*text);
  if (table.is_discarded() || !table.contains("Items") || !table["Items"].is_array()) {
    context.report.Error(source, "/Items", "not a list of skills");
    return;
  }
  const std::string dir = context.options.outDir + "/" + CommonData::assetBundleRootName + "/" + CommonData::allSkillsBundleName;
  std::error_code ec;
  fs::create_directories(dir, ec);
  Json index = {{"assets", Json::array()}};
  const std::set<std::string> classes = SkillClasses();
  for (size_t i = 0; i < table["Items"].size(); ++i) {
    const Json& row = table["Items"][i];
    const std::string pointer = "/Items/" + std::to_string(i);
    if (!row.is_object() || !row.contains("className") || !row["className"].is_string()) {
      context.report.Error(source, pointer + "/className", "missing");
      continue;
    }
    const std::string kind = row["className"].get<std::string>();
    if (!classes.count(kind)) continue;
    Json component = {{"type", kind}};
    for (const auto& [key, value] : row.items())
      if (key != "className") component[key] = value;
    Json prefab = {{"name", kind}, {"components", Json::array({component})}};
    const std::string file = "skill_" + kind + ".json";
    if (!WriteFileIfChanged(dir + "/" + file, prefab.dump(1) + "\n")) context.report.Error(file, "/", "can not write");
    index["assets"].push_back({{"name", kind}, {"kind", "prefab"}, {"file", file}});
  }
  if (!MergePackageIndex(dir + "/package.json", index)) context.report.Error(CommonData::allSkillsBundleName + "/package.json", "/", "can not write");
}

void CheckSkillTemplates(CheckContext&) {}

}  // namespace Quillmere::tools
