#pragma once
#include "engine/core/Component.h"
#include "foundation/CallBack.h"

namespace Quillmere {

enum class TransitionType { None = 0, Introduce = 1, VersionUpdate = 2, Death = 3, End = 4, ResetGameHint = 5 };

// The full-screen story transition (introduction, data update, death, ending) on the
// canvas that plays it. Until its lines are drawn it applies what its type saves (the
// ending: the play record of the finished game) and finishes at once.
class TransitionView : public engine::Component {
  ENGINE_COMPONENT(TransitionView)

 public:
  // finishCallBack (may be none) runs when the transition has ended.
  void PlayTransition(TransitionType transitionType, CallBack finishCallBack);
};

}  // namespace Quillmere
