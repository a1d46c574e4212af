/*
 * Builds the game's sprite packages from two JSON files, cut tiles and painted pictures. BuildArt
 * parses the JSON and runs a Build through its stages, each of which makes images and passes them
 * through Add into a package created at its first mention. An unreadable art.json ends the run at
 * once; later problems are added to a shared error list while the work goes on, and the result is
 * false if that list grew. Packages stay in memory until Write, and the contact sheet is then
 * drawn from the same sprites.
 */
#include "tools/art/ArtBuilder.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonText.h"
#include "foundation/CommonData.h"
#include "tools/art/ArmatureMaker.h"
#include "tools/art/LetterArt.h"
#include "tools/art/PackageWriter.h"
#include "tools/art/Painter.h"
#include "tools/art/SkillEffectPainter.h"
#include "tools/art/StateEffectPainter.h"
#include "tools/art/TileSource.h"

namespace art {

using Json = nlohmann::ordered_json;
using Quillmere::CommonData;

namespace {

constexpr int kBody = 48;  // role pictures sit bottom-centred in a 48 px square
const char* kDefaultTileDir = "/usr/share/crawl/dat/tiles";
// The index is the NPC's id: entry n names the role made from picture n of "npcs", so the order
// must not change.
const char* kNpcNames[] = {"wiseman", "merchant", "ranger", "thief",   "knight",   "barbarian", "scholar",
                           "wizard",  "warrior",  "goddess", "samurai", "assassin", "berserker"};

Image BottomCentred(const Image& figure) {
  Image out(kBody, kBody);
  // A 32 by 32 figure lands at x 8 and y 16, with its lowest row on the bottom edge of the square.
  out.Draw(figure, (kBody - figure.width()) / 2, kBody - figure.height());
  return out;
}

Image Lying(const Image& figure) {
  // Width and height swap because the figure is turned a quarter clockwise: the top row becomes
  // the rightmost column, so the head points right. A 20 by 32 figure becomes 32 by 20 and is then
  // darkened.
  Image turned(figure.height(), figure.width());
  for (int y = 0; y < figure.height(); ++y)
    for (int x = 0; x < figure.width(); ++x) turned.Set(figure.height() - 1 - y, x, figure.At(x, y));
  return BottomCentred(turned.Tinted(0.7f, 0.7f, 0.7f));
}

// The figure turned side-on: mirrored to face right and drawn narrower, as a body seen
// from the side is.
Image SideOn(const Image& figure) {
  // Integer arithmetic would make a one-pixel figure zero wide, hence the lower limit of 1.
  const int w = std::max(1, figure.width() * 3 / 4);
  Image out(w, figure.height());
  // Columns are read from the right edge backwards, which mirrors the figure, and some are
  // skipped, which narrows it. At width 32 the result is 24 wide: x 0 reads column 31 and x 23
  // reads column 1.
  for (int y = 0; y < figure.height(); ++y)
    for (int x = 0; x < w; ++x) out.Set(x, y, figure.At(figure.width() - 1 - (x * figure.width() / w), y));
  return out;
}

// The picture centred on one item cell, its edges cut when it is larger.
Image OnItemCell(const Image& icon) {
  constexpr int kCell = 32;
  Image cell(kCell, kCell);
  cell.Draw(icon, (kCell - icon.width()) / 2, (kCell - icon.height()) / 2);
  return cell;
}

// A figure cut from a packed row standing on one map tile, centred across its bottom.
Image OnTile(const Image& figure) {
  constexpr int kTile = 32;
  if (figure.width() == kTile && figure.height() == kTile) return figure;
  Image tile(kTile, kTile);
  tile.Draw(figure, (kTile - figure.width()) / 2, kTile - figure.height());
  return tile;
}

// A picture at half size, each pixel the average of four (weighted by their cover).
Image Halved(const Image& img) {
  // An odd last row or column is dropped by the division.
  Image out(img.width() / 2, img.height() / 2);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x) {
      // Colours are summed in proportion to their alpha, so the hidden colour of clear pixels does
      // not bleed into edges. One opaque red pixel among three clear ones stays pure red with
      // alpha 63. A block with no cover is left unset, which also avoids dividing by zero.
      float r = 0, g = 0, b = 0, a = 0;
      for (int k = 0; k < 4; ++k) {
        // k runs through the two by two block: k % 2 is the column and k / 2 the row.
        Rgba p = img.At(2 * x + k % 2, 2 * y + k / 2);
        r += p.r * p.a, g += p.g * p.a, b += p.b * p.a, a += p.a;
      }
      if (a > 0) out.Set(x, y, {uint8_t(r / a), uint8_t(g / a), uint8_t(b / a), uint8_t(a / 4)});
    }
  return out;
}

// The field of art.json when it has the fallback's type (any type for a null fallback);
// otherwise the fallback, with an error when the field is there.
Json Field(const Json& mapping, const char* key, Json fallback, std::vector<std::string>& errors) {
  // Callers depend on the type check: they convert or iterate the result directly, which is sound
  // because a value of another type has been replaced by the fallback. A null fallback gives no
  // such promise, so its user must check the type.
  auto it = mapping.find(key);
  if (it == mapping.end()) return fallback;
  if (fallback.is_null() || it->type() == fallback.type()) return *it;
  errors.push_back(std::string("content/art/art.json: /") + key + ": expected " + fallback.type_name());
  return fallback;
}

// Runs one build: holds the mapping, the tile cutter and the packages made so far.
class Build {
 public:
  // The mapping and the error list are held by reference and must outlive the build. tiles_ is
  // declared before errors_ and so is initialised first, which is why it is given the parameter
  // and not the member.
  Build(const Json& mapping, std::vector<std::string>& errors)
      : mapping_(mapping),
        tiles_(Field(mapping, "tileDir", kDefaultTileDir, errors).get<std::string>()),
        errors_(errors) {}

  // Returns a copy. Callers bind it to a const reference, which keeps that copy alive to the end
  // of their scope.
  Json Member(const char* key, Json fallback) { return Field(mapping_, key, std::move(fallback), errors_); }

  // A new package can move the others within the vector, so a returned reference is good only
  // until the next new name. Callers use it at once and do not keep it.
  PackageWriter& Package(const std::string& name) {
    for (auto& p : packages_)
      if (p.package() == name) return p;
    return packages_.emplace_back(name);
  }

  // A sprite cut from the sheets; false (logged with the field) when the source is bad.
  // "painted:<name>" (with an optional "*rrggbb" tint) is a picture of Painter::Icon.
  bool Cut(const std::string& field, const Json& source, Image& out) {
    // This text stays in force when the source is not a string; the branches below replace it with
    // something more exact.
    std::string error = "not a source text";
    const std::string text = source.is_string() ? source.get<std::string>() : std::string();
    // The prefix has 8 characters. In "painted:NAME*ff8800" the star is at 12, so the name is the
    // 4 characters from position 8.
    if (text.rfind("painted:", 0) == 0) {
      const size_t star = text.find('*');
      out = Painter::Icon(text.substr(8, star == std::string::npos ? std::string::npos : star - 8));
      unsigned rgb = 0;
      // The position of the star is tested before it is used as an offset. A tint that does not
      // parse as hex leaves the picture in its own colours.
      if (!out.empty() && star != std::string::npos && std::sscanf(text.c_str() + star + 1, "%6x", &rgb) == 1)
        out = out.Colourised(Rgba::Hex(rgb));
      error = "\"" + text + "\": no such painted picture";
    } else if (source.is_string()) {
      out = tiles_.Cut(text, &error);
    }
    if (!source.is_string() || out.empty()) {
      errors_.push_back("content/art/art.json: " + field + ": " + error);
      return false;
    }
    return true;
  }

  void Add(const std::string& package, SpriteArt sprite) {
    // A picture with fewer than 12 opaque pixels counts as blank: it is reported and kept out of
    // the package. The build goes on, but the error makes BuildArt return false.
    if (sprite.image.OpaqueCount() < 12)
      errors_.push_back(package + ": sprite \"" + sprite.name + "\" is blank");
    else
      Package(package).AddSprite(std::move(sprite));
  }

  // A role's standing, lying and casting pictures, and its armature.
  void Role(const std::string& package, const std::string& name, const Image& figure, ArmatureMaker::Facing facing,
            bool player) {
    // One third of the square's height. The three poses share this pivot, so changing the picture
    // during an animation does not shift the role.
    const float pivotY = 16.f / kBody;
    Add(package, {name, BottomCentred(figure), 0.5f, pivotY});
    Add(package, {name + "_dead", Lying(figure), 0.5f, pivotY});
    Add(package, {name + "_cast", BottomCentred(figure.Tinted(1.3f, 1.3f, 1.5f)), 0.5f, pivotY});
    // ArmatureMaker appends "_dead" and "_cast" to this same name, so the sprite names above must
    // keep those endings.
    Package(package).AddArmature(name + "_armature",
                                 player ? ArmatureMaker::Player(name, facing) : ArmatureMaker::Role(name, facing));
  }

  // The tile sets: each layer's cells of art.json become the sprites at that layer's tile
  // indices in tilesets.json (fewer cells than indices repeat in turn).
  void TileSets(const Json& layout) {
    // Being sorted, the map hands out tile indices in rising order later on. Its keys also reveal
    // an index that is used twice, within one layer or across two.
    std::map<int, std::string> layerOf;  // tile index -> layer
    for (const char* layer : {"floor", "wall", "decoration"})
      for (auto& index : layout.value(layer, Json::array())) {
        // The integer test comes first because reading the value as an int throws for types such
        // as text.
        if (!index.is_number_integer() || index.get<int>() < 0 || layerOf.count(index.get<int>())) {
          errors_.push_back(std::string("content/art/tilesets.json: /") + layer + ": bad or repeated tile index " +
                            index.dump());
          continue;
        }
        layerOf[index.get<int>()] = layer;
      }
    // The keys are distinct and not negative, so they have no gaps exactly when the largest is one
    // less than their count. Indices 0, 1 and 3 fail: the largest is 3 and the count less one is
    // 2.
    if (layerOf.empty() || layerOf.rbegin()->first != int(layerOf.size()) - 1)
      errors_.push_back("content/art/tilesets.json: the tile indices must run from 0 without gaps");
    const Json& list = Member("tilesets", Json::array());
    for (size_t t = 0; t < list.size(); ++t) {
      const Json& set = list[t];
      std::string at = "/tilesets/" + std::to_string(t);
      if (!set.is_object() || !set.value("name", Json()).is_string() || !set.value("package", Json()).is_string()) {
        errors_.push_back("content/art/art.json: " + at + ": expected {name, package, floor, wall, decoration}");
        continue;
      }
      std::string name = set["name"], package = set["package"];
      std::map<std::string, std::vector<std::string>> sources;
      for (const char* layer : {"floor", "wall", "decoration"}) {
        // One text may stand for several cells, so each is expanded before being added to the
        // layer's list.
        for (auto& s : set.value(layer, Json::array()))
          for (auto& e : TileSource::Expand(s.is_string() ? s.get<std::string>() : "")) sources[layer].push_back(e);
        if (sources[layer].empty()) {
          errors_.push_back("content/art/art.json: " + at + "/" + layer + ": no cells");
          // The placeholder keeps the list from being empty, because the cell choice below takes a
          // remainder by its size.
          sources[layer].push_back("");
        }
      }
      std::vector<std::string> names;
      // Counts the cells handed out per layer. If a layer has two cells and the indices 3, 7 and
      // 9, they receive cells 0, 1 and 0. The count rises even when a cut fails, so later tiles
      // keep their cells.
      std::map<std::string, size_t> used;
      for (auto& [index, layer] : layerOf) {
        std::string sprite = name + "_" + std::to_string(index);
        const auto& cells = sources[layer];
        Image img;
        if (Cut(at + "/" + layer, Json(cells[used[layer]++ % cells.size()]), img)) {
          // The sprite is named after the set and the tile index, and only tiles that were cut
          // enter the set's list of names.
          Add(package, {sprite, OnTile(img)});
          names.push_back(sprite);
        }
      }
      Package(package).AddTileSet(name, names);
    }
  }

  // Each key of the field's object becomes a sprite name. A source that can not be cut is reported
  // and the remaining entries are still made.
  void Named(const char* field, const std::string& package, float ppu = 32) {
    const Json& table = Member(field, Json::object());
    for (auto it = table.begin(); it != table.end(); ++it) {
      Image img;
      if (Cut(std::string("/") + field + "/" + it.key(), it.value(), img))
        Add(package, {it.key(), img, 0.5f, 0.5f, {0, 0, 0, 0}, ppu});
    }
  }

  void Monsters() {
    for (const char* field : {"monsters", "bosses"}) {
      const Json& table = Member(field, Json::object());
      for (auto it = table.begin(); it != table.end(); ++it) {
        Image img;
        // A failed cut skips both the map role and its portrait, so neither is made without the
        // other.
        if (!Cut(std::string("/") + field + "/" + it.key(), it.value(), img)) continue;
        Role(CommonData::allMonstersBundleName, it.key(), img, ArmatureMaker::Facing::Side, false);
        // The portrait is a disc with the figure at double size. The 48 px square becomes 96 px,
        // so drawing it at x 16 centres it in 128, and y 8 puts its lower edge at 104.
        Image picture(128, 128);
        Painter::FilledCircle(picture, 64, 64, 62, Rgba::Hex(0x1f2a4d));
        picture.Draw(BottomCentred(img).Scaled(2), 16, 8);
        Add(CommonData::allMonstersUIBundleName, {it.key() + "_UI", picture});
      }
    }
  }

  void Characters() {
    const Json& npcs = Member("npcs", Json::array());
    // A wrong count is an error, but the loop still makes the pictures that have both a source and
    // a name.
    if (npcs.size() != std::size(kNpcNames))
      errors_.push_back("content/art/art.json: /npcs: expected 13 pictures, ids 0 to 12");
    for (size_t id = 0; id < npcs.size() && id < std::size(kNpcNames); ++id) {
      Image img;
      if (!Cut("/npcs/" + std::to_string(id), npcs[id], img)) continue;
      Role(CommonData::allMapNpcBundleName, kNpcNames[id], img, ArmatureMaker::Facing::Front, false);
      // The minimap picture is named by id, the role by its entry in kNpcNames; both come from the
      // same cut.
      Add(CommonData::allMinimapSpritesBundleName,
          {"MiniMapNPC_" + std::to_string(id), BottomCentred(img), 0.5f, 0.5f, {0, 0, 0, 0}, float(kBody)});
    }
    Image player;
    // The null fallback makes a missing "player" field fail in Cut with a proper report, so this
    // picture is required.
    if (Cut("/player", Member("player", Json()), player)) {
      const std::string scene = CommonData::exploreSceneBundleName;
      Role(scene, "player_front", player, ArmatureMaker::Facing::Front, true);
      // The sheets draw figures from the front only: the back view is the figure in shadow.
      Role(scene, "player_back", player.Flipped().Tinted(0.45f, 0.45f, 0.55f), ArmatureMaker::Facing::Back, true);
      Role(scene, "player_side", SideOn(player), ArmatureMaker::Facing::Side, true);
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
      // Add takes the sprite over, so its name has to be copied into the list before this move.
      Add(scene, std::move(s));
    }
    // A marker played once ends on a frame without a picture, so it leaves nothing on the cell.
    able.push_back("");
    disable.push_back("");
    // Flipbook spaces the frames evenly, the blank included: four painted names and the blank are
    // 0.08 apart, and the blank begins at 0.32.
    Package(scene).AddArmature("walk_tint_armature",
                               ArmatureMaker::Flipbook({{"move_able", able}, {"move_disable", disable}}, 0.4f));
    for (const std::string& effect : EffectNames()) {
      std::vector<std::string> frames;
      // The skill painter is asked first; the state painter draws only the effects for which the
      // first returns nothing. A name known to both would get the skill painter's frames.
      auto painted = SkillEffectPainter::Frames(effect, 6);
      if (painted.empty()) painted = StateEffectPainter::Frames(effect, 6);
      for (auto& s : painted) {
        frames.push_back(s.name);
        Add(CommonData::allEffectsBundleName, std::move(s));
      }
      Package(CommonData::allEffectsBundleName)
          .AddArmature(effect + "_armature", ArmatureMaker::Flipbook({{CommonData::regularEffectAnimName, frames}}, 0.6f));
    }
    for (auto& s : LetterArt::Letters(fontPath, errors_)) Add(CommonData::allCharacterSpritesBundleName, std::move(s));
  }

  static std::vector<std::string> EffectNames() {
    std::vector<std::string> names = GameEffectNames();
    // The two iterators belong together only if both calls to Names() refer to the same container;
    // returning a fresh copy from it would break this insert.
    names.insert(names.end(), SkillEffectPainter::Names().begin(), SkillEffectPainter::Names().end());
    return names;
  }

  void ItemIcons() {
    const Json& table = Member("itemIcons", Json::object());
    for (auto it = table.begin(); it != table.end(); ++it) {
      if (!it.value().is_object()) continue;
      // The outer key is the package name and the inner key the sprite name, so new item groups
      // need no change here.
      for (auto icon = it.value().begin(); icon != it.value().end(); ++icon) {
        Image img;
        if (Cut("/itemIcons/" + it.key() + "/" + icon.key(), icon.value(), img)) Add(it.key(), {icon.key(), OnItemCell(img)});
      }
    }
  }

  // Each skill scroll's icon: the scroll with its skill's icon at half size in a dark frame
  // in the corner, so that scrolls of different skills tell apart.
  void SkillScrollIcons() {
    const Json& table = Member("skillScrollIcons", Json::object());
    const Json& skills = Member("skillIcons", Json::object());
    for (auto it = table.begin(); it != table.end(); ++it) {
      const std::string at = "/skillScrollIcons/" + it.key();
      const Json& pair = it.value();
      // The order of the tests matters: pair[1] is read only once the value is known to be an
      // array of two, and it is used as a key only once it is known to be text.
      if (!pair.is_array() || pair.size() != 2 || !pair[1].is_string() || !skills.contains(pair[1].get<std::string>())) {
        errors_.push_back("content/art/art.json: " + at + ": expected [scroll source, skill icon name]");
        continue;
      }
      Image scroll, skill;
      // The skill picture is cut again from its source in "skillIcons" and not taken from a
      // package, so this stage does not depend on the skill icons having been made before.
      if (!Cut(at + "/0", pair[0], scroll) || !Cut(at + "/1", skills[pair[1].get<std::string>()], skill)) continue;
      Image icon = OnItemCell(scroll);
      Image badge = Halved(skill);
      // Leaves one pixel at the right and bottom for the frame. A 32 px skill icon gives a 16 px
      // badge at 15, and the frame of 18 px starts at 14 and ends exactly at the cell's edge.
      const int x = 32 - badge.width() - 1, y = 32 - badge.height() - 1;
      icon.FillRect({x - 1, y - 1, badge.width() + 2, badge.height() + 2}, Rgba::Hex(0x2b1d12));
      icon.Draw(badge, x, y);
      Add(CommonData::allSkillScrollSpritesBundleName, {it.key(), icon});
    }
  }

  bool Write(const std::string& outDir) {
    bool ok = true;
    // The write stands before "&& ok" so that the remaining packages are still written after one
    // has failed.
    for (auto& p : packages_) ok = p.Write(outDir, errors_) && ok;
    return ok;
  }

  void ContactSheet(const std::string& path) {
    constexpr int kCell = 68, kColumns = 24;
    // The pointers refer to sprites inside the packages, so no package or sprite may be added
    // until the sheet is drawn.
    std::vector<std::pair<int, const Image*>> shown;  // row, picture
    int row = 0, column = 0;
    for (auto& p : packages_) {
      // Each package starts on a new row unless the last one ended exactly at the end of a row.
      if (column > 0) ++row, column = 0;
      for (auto& s : p.sprites()) {
        // Larger pictures would not fit a 68 px cell with its margin and are left off the sheet.
        if (s.image.width() > 64 || s.image.height() > 64) continue;
        shown.push_back({row * kColumns + column, &s.image});
        if (++column == kColumns) ++row, column = 0;
      }
    }
    // A partly filled last row still has to be counted as a row.
    if (column > 0) ++row;
    // At least one row is kept, so the image has a height even when there is nothing to show.
    Image sheet(kColumns * kCell, std::max(row, 1) * kCell, Rgba::Hex(0x3a3a3a));
    for (auto& [slot, img] : shown) {
      // The slot number splits back into column and row: slot 25 is column 1 of row 1, at x 68 and
      // y 68.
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

std::vector<std::string> GameEffectNames() {
  using C = CommonData;
  // A name added here also needs frames from one of the two effect painters; without them its
  // armature would be made with no frames.
  return {C::healthHealEffecttName,     C::magicHealEffectName,      C::levelUpEffectName,
          C::yinShenEffectName,         C::poisonedEffectName,       C::burnedEffectName,
          C::frozenEffectName,          C::paralyzedEffectName,      C::healthAddUpEffectName,
          C::armorUpEffectName,         C::skillPointUpEffectName,   C::attackUpEffectName,
          C::magicAttackUpEffectName,   C::magicResistUpEffectName,  C::dodgeUpEffectName,
          C::critUpEffectName,          C::attackDownEffectName,     C::armorDownEffectName,
          C::magicAttackDownEffectName, C::magicResistDownEffectName, C::dodgeDownEffectName,
          C::critDownEffectName};
}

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
  // The caller's list may already hold errors, so success is judged by whether it grew and not by
  // whether it is empty.
  const size_t before = errors.size();
  auto read = [&](const std::string& file) {
    std::ifstream in(contentDir + "/art/" + file);
    std::stringstream text;
    text << in.rdbuf();
    Json json = engine::json_text::Parse<Json>(text.str());
    // A file that did not open, text that did not parse and a value that is not an object end the
    // same way: one error and a null result, which the callers test for.
    if (!in || json.is_discarded() || !json.is_object()) {
      errors.push_back(contentDir + "/art/" + file + ": missing or not a JSON object");
      return Json();
    }
    return json;
  };
  Json mapping = read("art.json");
  // The build needs an object from here on, since its lookups call find on the mapping.
  if (mapping.is_null()) return false;
  Json layout = mapping.contains("tilesets") ? read("tilesets.json") : Json::object();
  Build build(mapping, errors);
  // If tilesets.json could not be read, the error is already recorded; an empty object stands in
  // so that the other stages still run.
  build.TileSets(layout.is_object() ? layout : Json::object());
  build.Monsters();
  build.Characters();
  build.Named("mapIcons", CommonData::allMapSpritesBundleName);
  build.Named("skillIcons", CommonData::allSkillSpritesBundleName);
  build.ItemIcons();
  build.SkillScrollIcons();
  build.Painted(Field(mapping, "font", kSystemFont, errors).get<std::string>());
  // Packages are written even after errors in earlier stages, so the output folder can change
  // although the result is false.
  bool ok = build.Write(outDir);
  // Drawn after the packages are written but before the errors are compared, so a sheet that can
  // not be saved also makes the result false.
  if (!contactSheet.empty()) build.ContactSheet(contactSheet);
  return ok && errors.size() == before;
}

}  // namespace art
