/*
 * Looks for sprites with different names and identical pixels, one package at a time; equal
 * pictures in two packages are not compared. Each sprite's atlas cell is turned into a byte string
 * that serves as a map key, so a repeat shows up as a failed insert. A match becomes a finding
 * unless a tile set lists both names.
 */
#include "tools/art/SamePictures.h"

#include <filesystem>
#include <map>
#include <set>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/TileSet.h"
#include "engine/render/Sprite.h"
#include "foundation/CommonData.h"
#include "tools/art/ArtBuilder.h"
#include "tools/art/DataPackages.h"

namespace art {

namespace {

using Quillmere::CommonData;

// The sprite's pixels with its size, or nothing when its rect leaves its atlas.
std::string Pixels(const engine::Sprite& sprite) {
  // An empty result tells the caller to skip the sprite.
  if (!sprite.texture) return {};
  const engine::Texture& t = *sprite.texture;
  const int x0 = int(sprite.rect.x), y0 = int(sprite.rect.y), w = int(sprite.rect.width), h = int(sprite.rect.height);
  if (w <= 0 || h <= 0 || x0 < 0 || y0 < 0 || x0 + w > t.width || y0 + h > t.height ||
      t.pixels.size() < size_t(t.width) * t.height * 4)
    return {};
  // The size goes in front because cells of 2 by 8 and 4 by 4 pixels could otherwise hold the same
  // 64 bytes.
  std::string bytes = std::to_string(w) + "x" + std::to_string(h) + ":";
  // A cell's rows are not adjacent in a wider atlas, so each is copied from its own offset.
  for (int y = y0; y < y0 + h; ++y)
    bytes.append(reinterpret_cast<const char*>(t.pixels.data()) + (size_t(y) * t.width + x0) * 4, size_t(w) * 4);
  return bytes;
}

}  // namespace

std::vector<ArtReferences::Missing> SamePictures(const std::string& dataDir) {
  std::vector<ArtReferences::Missing> found;
  std::vector<std::string> packages = ArtPackageNames();
  for (const std::string& p : {CommonData::allEquipmentSpritesBundleName, CommonData::allConsumablesSpritesBundleName,
                               CommonData::allPropertyGemstoneSpritesBundleName,
                               CommonData::allSkillScrollSpritesBundleName, CommonData::allSpecialItemSpritesBundleName})
    packages.push_back(p);
  const std::string root = dataDir + "/" + CommonData::assetBundleRootName + "/";
  for (const std::string& package : packages) {
    std::error_code ec;
    if (!std::filesystem::exists(root + package, ec)) continue;  // the reference check reports missing packages
    auto bundle = OpenDataPackage(dataDir, package);
    if (!bundle) continue;
    std::map<std::string, std::set<std::string>> together;  // sprite -> sprites of its tile sets
    // The double loop enters each pair both ways, so the lookup works whichever sprite came first.
    for (const auto& set : bundle->LoadAllAssets<engine::TileSet>())
      for (const auto& a : set->sprites)
        for (const auto& b : set->sprites)
          if (a && b) together[a->name()].insert(b->name());
    std::map<std::string, std::string> firstWith;  // pixels -> first sprite name
    for (const auto& sprite : bundle->LoadAllAssets<engine::Sprite>()) {
      std::string pixels = Pixels(*sprite);
      if (pixels.empty()) continue;
      // The first holder of a picture stays in the map: three equal sprites A, B and C give A with
      // B and A with C, not B with C.
      auto [it, fresh] = firstWith.emplace(std::move(pixels), sprite->name());
      if (fresh || it->second == sprite->name() || together[sprite->name()].count(it->second)) continue;
      found.push_back({CommonData::assetBundleRootName + "/" + package, "/",
                       "sprites \"" + it->second + "\" and \"" + sprite->name() + "\" are the same picture"});
    }
  }
  return found;
}

}  // namespace art
