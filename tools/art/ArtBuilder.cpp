#include "tools/art/ArtBuilder.h"

#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "foundation/CommonData.h"
#include "tools/art/ArmatureMaker.h"
#include "tools/art/LetterArt.h"
#include "tools/art/PackageWriter.h"
#include "tools/art/Painter.h"
#include "tools/art/TileSource.h"

namespace art {

using Json = nlohmann::ordered_json;
using Quillmere::CommonData;

namespace {

constexpr int kBody = 48;  // role pictures sit bottom-centred in a 48 px square
constexpr int kTilesPerLayer = 8;
const char* kDefaultTileDir = "/usr/share/crawl/dat/tiles";
const char* kFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
const char* kNpcNames[] = {"wiseman", "merchant", "ranger", "thief",   "knight",   "barbarian", "scholar",
                           "wizard",  "warrior",  "goddess", "samurai", "assassin", "berserker"};

Image BottomCentred(const Image& figure) {
  Image out(kBody, kBody);
  out.Draw(figure, (kBody - figure.width()) / 2, kBody - figure.height());
  return out;
}

Image Lying(const Image& figure) {
  Image turned(figure.height(), figure.width());
  for (int y = 0; y < figure.height(); ++y)
    for (int x = 0; x < figure.width(); ++x) turned.Set(figure.height() - 1 - y, x, figure.At(x, y));
  return BottomCentred(turned.Tinted(0.7f, 0.7f, 0.7f));
}

// Runs one build: holds the mapping, the tile cutter and the packages made so far.
class Build {
 public:
  Build(const Json& mapping, std::vector<std::string>& errors)
      : mapping_(mapping),
        tiles_(mapping.value("tileDir", std::string(kDefaultTileDir))),
        errors_(errors) {}

  PackageWriter& Package(const std::string& name) {
    for (auto& p : packages_)
      if (p.package() == name) return p;
    return packages_.emplace_back(name);
  }

  // A sprite cut from the sheets; false (logged with the field) when the source is bad.
  bool Cut(const std::string& field, const Json& source, Image& out) {
    std::string error = "not a source text";
    if (source.is_string()) out = tiles_.Cut(source.get<std::string>(), &error);
    if (!source.is_string() || out.empty()) {
      errors_.push_back("content/art/art.json: " + field + ": " + error);
      return false;
    }
    return true;
  }

  void Add(const std::string& package, SpriteArt sprite) {
    if (sprite.image.OpaqueCount() < 12)
      errors_.push_back(package + ": sprite \"" + sprite.name + "\" is blank");
    else
      Package(package).AddSprite(std::move(sprite));
  }

  // A role's standing, lying and casting pictures, and its armature.
  void Role(const std::string& package, const std::string& name, const Image& figure, ArmatureMaker::Facing facing,
            bool player) {
    const float pivotY = 16.f / kBody;
    Add(package, {name, BottomCentred(figure), 0.5f, pivotY});
    Add(package, {name + "_dead", Lying(figure), 0.5f, pivotY});
    Add(package, {name + "_cast", BottomCentred(figure.Tinted(1.3f, 1.3f, 1.5f)), 0.5f, pivotY});
    Package(package).AddArmature(name + "_armature",
                                 player ? ArmatureMaker::Player(name, facing) : ArmatureMaker::Role(name, facing));
  }

  void TileSets() {
    const Json& list = mapping_.value("tilesets", Json::array());
    for (size_t t = 0; t < list.size(); ++t) {
      const Json& set = list[t];
      std::string at = "/tilesets/" + std::to_string(t);
      if (!set.is_object() || !set.value("name", Json()).is_string() || !set.value("package", Json()).is_string()) {
        errors_.push_back("content/art/art.json: " + at + ": expected {name, package, floor, wall, decoration}");
        continue;
      }
      std::string name = set["name"], package = set["package"];
      std::vector<std::string> names;
      int index = 0;
      for (const char* layer : {"floor", "wall", "decoration"}) {
        std::vector<std::string> sources;
        for (auto& s : set.value(layer, Json::array()))
          for (auto& e : TileSource::Expand(s.is_string() ? s.get<std::string>() : "")) sources.push_back(e);
        if (sources.empty()) {
          errors_.push_back("content/art/art.json: " + at + "/" + layer + ": no cells");
          sources.push_back("");
        }
        // Fewer cells than the layer's range repeat in turn.
        for (int i = 0; i < kTilesPerLayer; ++i, ++index) {
          std::string sprite = name + "_" + std::to_string(index);
          Image img;
          if (Cut(at + "/" + layer, Json(sources[i % sources.size()]), img)) {
            Add(package, {sprite, img});
            names.push_back(sprite);
          }
        }
      }
      Package(package).AddTileSet(name, names);
    }
  }

  void Named(const char* field, const std::string& package, float ppu = 32) {
    const Json& table = mapping_.value(field, Json::object());
    for (auto it = table.begin(); it != table.end(); ++it) {
      Image img;
      if (Cut(std::string("/") + field + "/" + it.key(), it.value(), img))
        Add(package, {it.key(), img, 0.5f, 0.5f, {0, 0, 0, 0}, ppu});
    }
  }

  void Monsters() {
    for (const char* field : {"monsters", "bosses"}) {
      const Json& table = mapping_.value(field, Json::object());
      for (auto it = table.begin(); it != table.end(); ++it) {
        Image img;
        if (!Cut(std::string("/") + field + "/" + it.key(), it.value(), img)) continue;
        Role(CommonData::allMonstersBundleName, it.key(), img, ArmatureMaker::Facing::Side, false);
        Image picture(128, 128);
        Painter::FilledCircle(picture, 64, 64, 62, Rgba::Hex(0x1f2a4d));
        picture.Draw(BottomCentred(img).Scaled(2), 16, 8);
        Add(CommonData::allMonstersUIBundleName, {it.key() + "_UI", picture});
      }
    }
  }

  void Characters() {
    const Json& npcs = mapping_.value("npcs", Json::array());
    if (npcs.size() != std::size(kNpcNames))
      errors_.push_back("content/art/art.json: /npcs: expected 13 pictures, ids 0 to 12");
    for (size_t id = 0; id < npcs.size() && id < std::size(kNpcNames); ++id) {
      Image img;
      if (!Cut("/npcs/" + std::to_string(id), npcs[id], img)) continue;
      Role(CommonData::allMapNpcBundleName, kNpcNames[id], img, ArmatureMaker::Facing::Front, false);
      Add(CommonData::allMinimapSpritesBundleName,
          {"MiniMapNPC_" + std::to_string(id), BottomCentred(img), 0.5f, 0.5f, {0, 0, 0, 0}, float(kBody)});
    }
    Image player;
    if (Cut("/player", mapping_.value("player", Json()), player)) {
      const std::string scene = CommonData::exploreSceneBundleName;
      Role(scene, "player_front", player, ArmatureMaker::Facing::Front, true);
      // The sheets draw figures from the front only: the back view is the figure in shadow.
      Role(scene, "player_back", player.Flipped().Tinted(0.45f, 0.45f, 0.55f), ArmatureMaker::Facing::Back, true);
      Role(scene, "player_side", player, ArmatureMaker::Facing::Side, true);
    }
  }

  void Painted(const std::string& fontPath) {
    for (auto& s : Painter::UiSprites()) Add(CommonData::allUISpritesBundleName, std::move(s));
    for (auto& s : Painter::MiniMapIcons()) Add(CommonData::allMinimapSpritesBundleName, std::move(s));
    const std::string scene = CommonData::exploreSceneBundleName;
    for (auto& s : Painter::ExploreMasks()) Add(scene, std::move(s));
    Package(scene).AddArmature("explore_mask_armature",
                               ArmatureMaker::Flipbook({{CommonData::exploreDarktMaskAnimName, {"explore_mask_dark"}},
                                                        {CommonData::exploreLightMaskAnimName, {"explore_mask_light"}}},
                                                       0.5f));
    const int tintFrames = 4;
    std::vector<std::string> able, disable;
    for (auto& s : Painter::WalkTints(tintFrames)) {
      (s.name.find("disable") != std::string::npos ? disable : able).push_back(s.name);
      Add(scene, std::move(s));
    }
    Package(scene).AddArmature("walk_tint_armature",
                               ArmatureMaker::Flipbook({{"move_able", able}, {"move_disable", disable}}, 0.4f));
    for (const std::string& effect : EffectNames()) {
      std::vector<std::string> frames;
      for (auto& s : Painter::EffectFrames(effect, 6)) {
        frames.push_back(s.name);
        Add(CommonData::allEffectsBundleName, std::move(s));
      }
      Package(CommonData::allEffectsBundleName)
          .AddArmature(effect + "_armature", ArmatureMaker::Flipbook({{CommonData::regularEffectAnimName, frames}}, 0.6f));
    }
    for (auto& s : LetterArt::Letters(fontPath, errors_)) Add(CommonData::allCharacterSpritesBundleName, std::move(s));
  }

  static std::vector<std::string> EffectNames() {
    using C = CommonData;
    return {C::healthHealEffecttName, C::magicHealEffectName,     C::levelUpEffectName,     C::yinShenEffectName,
            C::poisonedEffectName,    C::burnedEffectName,        C::frozenEffectName,      C::paralyzedEffectName,
            C::healthAddUpEffectName, C::armorUpEffectName,       C::skillPointUpEffectName, C::attackUpEffectName,
            C::magicAttackUpEffectName, C::magicResistUpEffectName, C::dodgeUpEffectName,  C::critUpEffectName,
            C::attackDownEffectName,  C::armorDownEffectName,     C::magicAttackDownEffectName,
            C::magicResistDownEffectName, C::dodgeDownEffectName, C::critDownEffectName};
  }

  void ItemIcons() {
    const Json& table = mapping_.value("itemIcons", Json::object());
    for (auto it = table.begin(); it != table.end(); ++it) {
      if (!it.value().is_object()) continue;
      for (auto icon = it.value().begin(); icon != it.value().end(); ++icon) {
        Image img;
        if (Cut("/itemIcons/" + it.key() + "/" + icon.key(), icon.value(), img)) Add(it.key(), {icon.key(), img});
      }
    }
  }

  bool Write(const std::string& outDir) {
    bool ok = true;
    for (auto& p : packages_) ok = p.Write(outDir, errors_) && ok;
    return ok;
  }

  void ContactSheet(const std::string& path) {
    constexpr int kCell = 68, kColumns = 24;
    std::vector<std::pair<int, const Image*>> shown;  // row, picture
    int row = 0, column = 0;
    for (auto& p : packages_) {
      if (column > 0) ++row, column = 0;
      for (auto& s : p.sprites()) {
        if (s.image.width() > 64 || s.image.height() > 64) continue;
        shown.push_back({row * kColumns + column, &s.image});
        if (++column == kColumns) ++row, column = 0;
      }
    }
    if (column > 0) ++row;
    Image sheet(kColumns * kCell, std::max(row, 1) * kCell, Rgba::Hex(0x3a3a3a));
    for (auto& [slot, img] : shown) {
      int x = (slot % kColumns) * kCell, y = (slot / kColumns) * kCell;
      sheet.FillRect({x + 1, y + 1, kCell - 2, kCell - 2}, Rgba::Hex(0x555555));
      sheet.Draw(*img, x + (kCell - img->width()) / 2, y + (kCell - img->height()) / 2);
    }
    std::string error;
    if (!sheet.SavePng(path, &error)) errors_.push_back(error);
  }

 private:
  const Json& mapping_;
  TileSource tiles_;
  std::vector<std::string>& errors_;
  std::vector<PackageWriter> packages_;
};

}  // namespace

std::vector<std::string> ArtPackageNames() {
  using C = CommonData;
  return {C::mapTileset_1_BundleName, C::mapTileset_2_BundleName, C::mapTileset_3_BundleName,
          C::mapTileset_4_BundleName, C::mapTileset_5_BundleName, C::allMonstersBundleName,
          C::allMonstersUIBundleName, C::allMapNpcBundleName,     C::allMinimapSpritesBundleName,
          C::exploreSceneBundleName,  C::allMapSpritesBundleName, C::allSkillSpritesBundleName,
          C::allUISpritesBundleName,  C::allEffectsBundleName,    C::allCharacterSpritesBundleName};
}

bool BuildArt(const std::string& contentDir, const std::string& outDir, std::vector<std::string>& errors,
              const std::string& contactSheet) {
  const size_t before = errors.size();
  std::ifstream in(contentDir + "/art/art.json");
  std::stringstream text;
  text << in.rdbuf();
  Json mapping = Json::parse(text.str(), nullptr, false);
  if (!in || mapping.is_discarded() || !mapping.is_object()) {
    errors.push_back(contentDir + "/art/art.json: missing or not a JSON object");
    return false;
  }
  Build build(mapping, errors);
  build.TileSets();
  build.Monsters();
  build.Characters();
  build.Named("mapIcons", CommonData::allMapSpritesBundleName);
  build.Named("skillIcons", CommonData::allSkillSpritesBundleName);
  build.ItemIcons();
  build.Painted(mapping.value("font", std::string(kFont)));
  bool ok = build.Write(outDir);
  if (!contactSheet.empty()) build.ContactSheet(contactSheet);
  return ok && errors.size() == before;
}

}  // namespace art
