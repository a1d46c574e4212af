#pragma once
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/art/Image.h"

namespace art {

// One sprite of a package before packing: its picture, pivot (fractions of the picture,
// y up), nine-slice border (left, bottom, right, top pixels) and pixels per world unit.
struct SpriteArt {
  std::string name;
  Image image;
  float pivotX = 0.5f, pivotY = 0.5f;
  std::array<int, 4> border{0, 0, 0, 0};
  float pixelsPerUnit = 32;
};

// Collects what one asset package holds (sprites, tile sets, armatures), packs the sprites
// into one atlas and writes the folder AssetBundle/<package>/ with its package.json.
// Entries a package.json already holds under other names are kept, so other build steps
// may add prefabs to the same package. Made and written by the art build.
class PackageWriter {
 public:
  explicit PackageWriter(std::string package) : package_(std::move(package)) {}

  const std::string& package() const { return package_; }
  const std::vector<SpriteArt>& sprites() const { return sprites_; }

  void AddSprite(SpriteArt sprite) { sprites_.push_back(std::move(sprite)); }
  void AddTileSet(const std::string& name, std::vector<std::string> spriteNames);
  void AddArmature(const std::string& name, nlohmann::ordered_json data);

  // Writes below outDir; false with a line in errors on a write failure.
  bool Write(const std::string& outDir, std::vector<std::string>& errors) const;

 private:
  std::string package_;
  std::vector<SpriteArt> sprites_;
  std::vector<std::pair<std::string, std::vector<std::string>>> tileSets_;
  std::vector<std::pair<std::string, nlohmann::ordered_json>> armatures_;
};

}  // namespace art
