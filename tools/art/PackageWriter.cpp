/*
 * Packs sprite pictures into one atlas image and describes them, with tile sets and armatures, in
 * a JSON index. Callers collect entries through the Add methods; Write then lays out the sprites,
 * saves the atlas, writes each armature to its own file and merges the new entries with those
 * already in the index. The index is written last, so an earlier step that fails returns before
 * touching it.
 */
#include "tools/art/PackageWriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/assets/JsonText.h"

namespace art {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

namespace {

constexpr int kAtlasWidth = 1024;
constexpr int kGap = 2;  // transparent pixels between cells so sampling never bleeds
constexpr const char* kAtlasFile = "atlas.png";

bool WriteText(const fs::path& path, const std::string& text, std::vector<std::string>& errors) {
  // Binary mode keeps line ends as they are on all platforms. A failed open leaves the stream in a
  // failed state, so the one check after the write covers that case as well.
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) errors.push_back(path.string() + ": cannot write");
  return bool(out);
}

// Shelf packing in insertion order: deterministic and good enough for same-sized cells.
std::vector<Rect> Pack(const std::vector<SpriteArt>& sprites, int& height) {
  // Sprites 48 pixels wide start at x 2, 52, 102 and so on, 20 to a shelf; the next shelf starts
  // at y 52. The result has one rect per sprite in the same order, which Write relies on to pair
  // them by index.
  std::vector<Rect> out;
  int x = kGap, y = kGap, shelf = 0;
  for (auto& s : sprites) {
    int w = s.image.width(), h = s.image.height();
    // The second test keeps an empty shelf from being closed: its first cell is placed whatever
    // its width.
    if (x + w + kGap > kAtlasWidth && x > kGap) {
      x = kGap;
      y += shelf + kGap;
      shelf = 0;
    }
    out.push_back({x, y, w, h});
    x += w + kGap;
    shelf = std::max(shelf, h);
  }
  height = y + shelf + kGap;
  return out;
}

}  // namespace

void PackageWriter::AddTileSet(const std::string& name, std::vector<std::string> spriteNames) {
  tileSets_.push_back({name, std::move(spriteNames)});
}

void PackageWriter::AddArmature(const std::string& name, Json data) { armatures_.push_back({name, std::move(data)}); }

bool PackageWriter::Write(const std::string& outDir, std::vector<std::string>& errors) const {
  fs::path folder = fs::path(outDir) / "AssetBundle" / package_;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    errors.push_back(folder.string() + ": " + ec.message());
    return false;
  }
  // Names written by this run; an old index entry with one of these names is replaced, not kept.
  std::set<std::string> mine;
  Json assets = Json::array();
  if (!sprites_.empty()) {
    int height = 0;
    std::vector<Rect> cells = Pack(sprites_, height);
    Image atlas(kAtlasWidth, height);
    for (size_t i = 0; i < sprites_.size(); ++i) {
      const SpriteArt& s = sprites_[i];
      atlas.Draw(s.image, cells[i].x, cells[i].y);
      Json e;
      e["name"] = s.name;
      e["kind"] = "sprite";
      e["atlas"] = kAtlasFile;
      e["rect"] = {cells[i].x, cells[i].y, cells[i].w, cells[i].h};
      e["pivot"] = {s.pivotX, s.pivotY};
      e["pixelsPerUnit"] = s.pixelsPerUnit;
      if (s.border != std::array<int, 4>{0, 0, 0, 0}) e["border"] = s.border;
      assets.push_back(std::move(e));
      mine.insert(s.name);
    }
    std::string error;
    if (!atlas.SavePng((folder / kAtlasFile).string(), &error)) {
      errors.push_back(error);
      return false;
    }
  }
  for (auto& [name, spriteNames] : tileSets_) {
    assets.push_back({{"name", name}, {"kind", "tileset"}, {"sprites", spriteNames}});
    mine.insert(name);
  }
  for (auto& [name, data] : armatures_) {
    std::string file = name + ".json";
    if (!WriteText(folder / file, data.dump(1) + "\n", errors)) return false;
    assets.push_back({{"name", name}, {"kind", "armature"}, {"file", file}});
    mine.insert(name);
  }
  // Keep what other steps put in the package under other names; sprites point into the
  // atlas just rewritten, so sprites of an earlier run never carry over.
  Json index = {{"assets", Json::array()}};
  // Without an index yet the stream tests false and nothing is carried over. The stream lives only
  // inside this if, so the file is closed again before it is rewritten below.
  if (std::ifstream in(folder / "package.json"); in) {
    std::stringstream text;
    text << in.rdbuf();
    Json old = engine::json_text::Parse<Json>(text.str());
    if (!old.is_discarded() && old.contains("assets") && old["assets"].is_array())
      for (auto& e : old["assets"])
        if (e.is_object() && e.contains("name") && e["name"].is_string() && !mine.count(e["name"].get<std::string>()) &&
            !(e.contains("kind") && e["kind"] == "sprite"))
          index["assets"].push_back(e);
  }
  for (auto& e : assets) index["assets"].push_back(std::move(e));
  return WriteText(folder / "package.json", index.dump(1) + "\n", errors);
}

}  // namespace art
