/*
 * Tries to load the art and sound that the game data names, and collects a finding where the built
 * data folder cannot supply it. Check makes one Run, feeds it the names from the game's constants,
 * then the item tables, then the skill table, and returns the findings in that order. Run reads a
 * table with Records, and its Sprite, Effect and Clip methods do the loading. Packages come from a
 * cache shared by the whole run, so a package named by many records is opened once. Records also
 * leaves the name of the table's list in key(), which belongs to the latest list found.
 */
#include "tools/art/ArtReferences.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/anim/ArmatureData.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/JsonText.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "foundation/CommonData.h"
#include "tools/art/ArtBuilder.h"
#include "tools/art/DataPackages.h"
#include "tools/sound/SoundBuilder.h"

namespace art {

namespace {

using Json = nlohmann::json;
using Quillmere::CommonData;

constexpr const char* kSkillTable = "Content/skills.json";
constexpr const char* kConstants = "foundation/CommonData.h";

// One check run: the packages opened so far and the findings.
class Run {
 public:
  Run(std::string dataDir, const ArtReferences::EffectTemplateCheck& effectTemplate)
      : dataDir_(std::move(dataDir)), effectTemplate_(effectTemplate) {}

  std::vector<ArtReferences::Missing> missing;

  // The table's records (the array it holds); null when there is no such file (the table
  // checks report that) or, with a finding, when it holds no list.
  const Json* Records(const std::string& file, Json& holder) {
    std::error_code ec;
    if (!std::filesystem::exists(dataDir_ + "/" + file, ec)) return nullptr;
    std::ifstream in(dataDir_ + "/" + file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    holder = engine::json_text::Parse<Json>(text.str());
    // A file that could not be opened leaves the stream failed and ends in the finding below, as
    // does JSON whose top level is not an object. Otherwise the first array in the object's key
    // order is taken as the records.
    if (in && holder.is_object())
      for (auto& [key, value] : holder.items())
        if (value.is_array()) {
          key_ = key;
          // This points into holder, so the caller must keep holder alive and unchanged while it
          // uses the records.
          return &value;
        }
    missing.push_back({file, "/", "not an object holding a list of records"});
    return nullptr;
  }
  const std::string& key() const { return key_; }

  void Sprite(const std::string& file, const std::string& where, const std::string& package, const std::string& name) {
    // A null bundle adds no finding here, because Open has already reported the package.
    auto bundle = Open(file, where, package);
    if (bundle && !bundle->LoadAsset<engine::Sprite>(name))
      missing.push_back({file, where, "no sprite \"" + name + "\" in package " + package});
  }

  void Effect(const std::string& file, const std::string& where, const std::string& name) {
    auto bundle = Open(file, where, CommonData::allEffectsBundleName);
    if (!bundle) return;
    auto data = bundle->LoadAsset<engine::ArmatureData>(name + "_armature");
    if (!data || !data->FindAnimation(CommonData::regularEffectAnimName))
      missing.push_back({file, where,
                         "no effect \"" + name + "\" (armature " + name + "_armature with a \"" +
                             CommonData::regularEffectAnimName + "\" animation) in package " +
                             CommonData::allEffectsBundleName});
    // insert succeeds only the first time a name is seen, so an effect shared by ten skills has
    // its template checked once. A missing armature, by contrast, is reported at every place that
    // names the effect.
    if (!effectTemplate_ || !checkedTemplates_.insert(name).second) return;
    if (std::string fault = effectTemplate_(*bundle, name); !fault.empty())
      missing.push_back({file, where, "effect \"" + name + "\": " + fault});
  }

  // A built-in clip: Resources/Audio/<name> in one of the formats the engine decodes. The
  // game refuses a name that leaves the folder, so the check does too.
  void Clip(const std::string& file, const std::string& where, const std::string& name) {
    if (!engine::asset_files::IsSafeRelative(name)) {
      missing.push_back({file, where, "clip name \"" + name + "\" is not a path inside Resources/Audio"});
      return;
    }
    const std::string base = dataDir_ + "/Resources/Audio/" + name;
    std::error_code ec;
    // A file that exists but does not decode counts as absent and the next extension is tried; one
    // loadable format is enough.
    for (const char* ext : {".wav", ".ogg", ".mp3"})
      if (std::filesystem::exists(base + ext, ec) && engine::AudioClip::FromFile(base + ext)) return;
    missing.push_back({file, where, "no clip Resources/Audio/" + name});
  }

 private:
  std::shared_ptr<engine::AssetBundle> Open(const std::string& file, const std::string& where,
                                            const std::string& package) {
    // The entry starts as null and stays so when opening fails, so the failure is remembered too.
    // If thirty records name a missing package, the first one gets the finding and the rest get
    // null without another attempt.
    auto [it, fresh] = opened_.try_emplace(package);
    if (fresh) {
      it->second = OpenDataPackage(dataDir_, package);
      if (!it->second) missing.push_back({file, where, "package " + package + " is missing"});
    }
    return it->second;
  }

  std::string dataDir_, key_;
  // Only a reference, so the function given to the constructor must outlive the Run. An empty
  // function turns the template step off.
  const ArtReferences::EffectTemplateCheck& effectTemplate_;
  std::set<std::string> checkedTemplates_;
  std::map<std::string, std::shared_ptr<engine::AssetBundle>> opened_;
};

// Gives an empty string when the field is absent or not a string, and when the record is not an
// object, so callers treat all of these as no name.
std::string Text(const Json& record, const char* field) {
  auto it = record.find(field);
  return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::vector<ArtReferences::Missing> ArtReferences::Check(const std::string& dataDir, const EffectTemplateCheck& effectTemplate) {
  Run run(dataDir, effectTemplate);
  for (const std::string& effect : GameEffectNames()) run.Effect(kConstants, "/", effect);
  for (const std::string& clip : sound::GameSoundNames()) run.Clip(kConstants, "/", clip);

  const std::pair<const char*, std::string> itemTables[] = {
      {"EquipmentDatas.json", CommonData::allEquipmentSpritesBundleName},
      {"ConsumablesDatas.json", CommonData::allConsumablesSpritesBundleName},
      {"PropertyGemstoneDatas.json", CommonData::allPropertyGemstoneSpritesBundleName},
      {"SkillScrollDatas.json", CommonData::allSkillScrollSpritesBundleName},
      {"SpecialItemDatas.json", CommonData::allSpecialItemSpritesBundleName}};
  for (const auto& [table, package] : itemTables) {
    const std::string file = "Data/GameItems/" + std::string(table);
    Json holder;
    const Json* records = run.Records(file, holder);
    for (size_t i = 0; records && i < records->size(); ++i) {
      // An item has to name a sprite, so an empty name is a finding here, unlike in the skill
      // table.
      const std::string name = Text((*records)[i], "spriteName");
      // For the third record of a list called "items" this gives /items/2/spriteName. It relies on
      // key() still naming this table, so no other Records call may come inside the loop.
      const std::string where = "/" + run.key() + "/" + std::to_string(i) + "/spriteName";
      if (name.empty()) run.missing.push_back({file, where, "no sprite named"});
      else run.Sprite(file, where, package, name);
    }
  }

  Json holder;
  const Json* skills = run.Records(kSkillTable, holder);
  for (size_t i = 0; skills && i < skills->size(); ++i) {
    const Json& skill = (*skills)[i];
    const std::string at = "/" + run.key() + "/" + std::to_string(i) + "/";
    // Empty names mean "none" (the plain attack has no icon, effect or sound).
    if (auto icon = Text(skill, "skillIconName"); !icon.empty())
      run.Sprite(kSkillTable, at + "skillIconName", CommonData::allSkillSpritesBundleName, icon);
    for (const char* field : {"selfEffectAnimName", "enemyEffectAnimName", "continuousEffectAnimName"})
      if (auto effect = Text(skill, field); !effect.empty()) run.Effect(kSkillTable, at + field, effect);
    if (auto clip = Text(skill, "sfxName"); !clip.empty()) run.Clip(kSkillTable, at + "sfxName", clip);
  }
  return run.missing;
}

}  // namespace art
