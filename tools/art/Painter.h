#pragma once
#include <string>
#include <vector>

#include "tools/art/Image.h"
#include "tools/art/PackageWriter.h"

namespace art {

// Paints the pictures the tile sheets lack, from the interface palette: quality frames,
// panels, buttons, bars, masks and arrows (nine-sliced where they stretch), mini-map
// icons, the exploration mask, and the destination marker. Stateless.
class Painter {
 public:
  static void FilledCircle(Image& img, float cx, float cy, float r, Rgba c);
  static void Ring(Image& img, float cx, float cy, float r, float width, Rgba c);
  static void RoundedRect(Image& img, Rect r, int radius, Rgba c);

  // The shared interface sprites.
  static std::vector<SpriteArt> UiSprites();
  // Small icons of the mini-map (walls, exits, doors, player, fog).
  static std::vector<SpriteArt> MiniMapIcons();
  // The exploration mask pictures "explore_mask_dark" and "explore_mask_light".
  static std::vector<SpriteArt> ExploreMasks();
  // A painted item picture the sheets lack, in grey shades for a tint: "key" and
  // "master_key" (a key with a jewel in its bow). Empty for another name.
  static Image Icon(const std::string& name);
  // The destination marker frames: "walk_tint_able_{i}" and "walk_tint_disable_{i}".
  static std::vector<SpriteArt> WalkTints(int frames);
};

}  // namespace art
