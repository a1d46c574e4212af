#pragma once
#include <string>
#include <vector>

#include "tools/art/PackageWriter.h"

namespace art {

// Paints the frames of the state effects (heals, level-up, stealth, the four ailments and
// the property raises and cuts) so that no two look alike: each property has its own
// emblem (heart, shield, sword, star, bubble, wing, crosshair, book), raised in its own
// colour with rising sparks and an up arrow, cut in a dusky violet with falling sparks and
// a down arrow. Stateless.
class StateEffectPainter {
 public:
  // The frames "{effect}_{i}" of the named state effect.
  static std::vector<SpriteArt> Frames(const std::string& effect, int frames);
};

}  // namespace art
