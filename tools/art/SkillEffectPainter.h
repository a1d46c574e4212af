#pragma once
#include <string>
#include <vector>

#include "tools/art/PackageWriter.h"

namespace art {

// Paints the frames of the hit effects skills play on their target ("skill_slash",
// "skill_fire", ...): each element has its own motion and colours. Stateless; used by the
// art build next to the state effects.
class SkillEffectPainter {
 public:
  // The effect names this painter knows, in build order.
  static const std::vector<std::string>& Names();
  // The frames "{effect}_{i}"; empty for a name it does not know.
  static std::vector<SpriteArt> Frames(const std::string& effect, int frames);
};

}  // namespace art
