#pragma once
#include "engine/core/Component.h"
#include "foundation/CallBack.h"

namespace Quillmere {

// The riddle panel of a puzzle door on "ExploreCanvas", opened by the exploration HUD;
// it reports right or wrong through one of two callbacks.
class PuzzleView : public engine::Component {
  ENGINE_COMPONENT(PuzzleView)

 public:
  void SetUpMonsterPuzzleView(CallBack answerRightCallBack, CallBack answerWrongCallBack);
};

}  // namespace Quillmere
