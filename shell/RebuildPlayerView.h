#pragma once
#include "engine/core/Component.h"
#include "foundation/CallBack.h"

namespace Quillmere {

// The re-allocation of 50 points over the base properties at the end of the game, on the
// closing-chapter screen, which opens it.
class RebuildPlayerView : public engine::Component {
  ENGINE_COMPONENT(RebuildPlayerView)

 public:
  // quitCallBack runs once the view has been left.
  void SetUpRebuildPlayerView(CallBack quitCallBack);
};

}  // namespace Quillmere
