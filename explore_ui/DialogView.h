#pragma once
#include "engine/core/Component.h"
#include "foundation/CallBack.h"

namespace Quillmere {

struct VyrDialogGroup;
struct VyrNPC;

// The dialogue of a non-player character on "NPCCanvas": one line at a time, then the
// group's reward. Part of the character screen, which opens it.
class DialogView : public engine::Component {
  ENGINE_COMPONENT(DialogView)

 public:
  // quitCallBack runs when the dialogue ends.
  void SetUpDialogView(const VyrNPC& npc, const VyrDialogGroup& dialogGroup, CallBack quitCallBack);
};

}  // namespace Quillmere
