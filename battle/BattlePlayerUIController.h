#pragma once
#include "engine/core/Component.h"

namespace Quillmere {

// The player's fight displays on "ExploreCanvas": status plane, fight plane and the
// level-up plane. Lives on the exploration canvas, which owns it.
class BattlePlayerUIController : public engine::Component {
  ENGINE_COMPONENT(BattlePlayerUIController)

 public:
  // Opens the plane where the player picks the property to raise.
  void ShowLevelUpPlane();
};

}  // namespace Quillmere
