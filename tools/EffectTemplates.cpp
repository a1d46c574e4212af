// The effect templates: one prefab per effect armature of the effects package, an object
// with the armature and the EffectAnim that plays it, named by the effect. The floor
// builder copies them into its effect pool when an effect is first played.
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureData.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/JsonText.h"
#include "engine/assets/Prefab.h"
#include "explore/EffectAnim.h"
#include "foundation/CommonData.h"
#include "tools/DataTool.h"
#include "tools/FileUtil.h"
#include "tools/PackageIndex.h"

namespace fs = std::filesystem;

namespace Quillmere::tools {

namespace {

using Json = nlohmann::ordered_json;

const std::string kArmatureSuffix = "_armature";
// Effects draw over every figure and label of the floor (those sort by row, 0 and below).
constexpr int kEffectSortingOrder = 100;

Json EffectPrefab(const std::string& name) {
  return {{"name", name},
          {"components",
           {{{"type", "Armature"},
             {"armatureData", {{"package", CommonData::allEffectsBundleName}, {"asset", name + kArmatureSuffix}}},
             {"sortingOrder", kEffectSortingOrder}},
            {{"type", "EffectAnim"}, {"effectName", name}, {"effectCom", {{"path", "."}, {"component", "Armature"}}}}}}};
}

}  // namespace

void BuildEffectTemplates(BuildContext& context) {
  const std::string package = CommonData::allEffectsBundleName;
  const std::string dir = context.options.outDir + "/" + CommonData::assetBundleRootName + "/" + package;
  std::optional<std::string> text = ReadFileBytes(dir + "/package.json");
  if (!text) return;  // no art, no armatures to play
  Json art = engine::json_text::Parse<Json>(*text);
  if (!art.is_object() || !art.contains("assets") || !art["assets"].is_array()) {
    context.report.Error(package + "/package.json", "/assets", "not a list of assets");
    return;
  }
  Json index = {{"assets", Json::array()}};
  for (const Json& asset : art["assets"]) {
    if (!asset.is_object() || asset.value("kind", "") != "armature") continue;
    const std::string armature = asset.value("name", "");
    if (armature.size() <= kArmatureSuffix.size() ||
        armature.compare(armature.size() - kArmatureSuffix.size(), kArmatureSuffix.size(), kArmatureSuffix) != 0)
      continue;
    const std::string name = armature.substr(0, armature.size() - kArmatureSuffix.size());
    const std::string file = "effect_" + name + ".json";
    if (!WriteFileIfChanged(dir + "/" + file, EffectPrefab(name).dump(1) + "\n"))
      context.report.Error(package + "/" + file, "/", "can not write");
    index["assets"].push_back({{"name", name}, {"kind", "prefab"}, {"file", file}});
  }
  if (!MergePackageIndex(dir + "/package.json", index)) context.report.Error(package + "/package.json", "/", "can not write");
}

void CheckEffectTemplates(CheckContext&) {}

std::string EffectTemplateFault(engine::AssetBundle& effects, const std::string& name) {
  auto prefab = effects.LoadAsset<engine::Prefab>(name);
  engine::GameObject* root = prefab ? prefab->root() : nullptr;
  if (!root) return "no template (prefab \"" + name + "\") in package " + effects.name();
  auto* effect = root->GetComponent<EffectAnim>();
  if (!effect || effect->effectName != name) return "its template has no EffectAnim named \"" + name + "\"";
  engine::Armature* armature = effect->effectCom ? effect->effectCom.Get() : root->GetComponentInChildren<engine::Armature>(true);
  if (!armature || !armature->armatureData || !armature->armatureData->FindAnimation(CommonData::regularEffectAnimName))
    return "its template has no armature playing \"" + CommonData::regularEffectAnimName + "\"";
  return {};
}

}  // namespace Quillmere::tools
