#pragma once
#include "foundation/ui/ScreenController.h"

namespace Quillmere {

class TintHUD;
struct VyrNPC;

// The non-player-character screen "NPCCanvas": talk, trade and services of the character
// met. Opened by the exploration HUD; the screen manager owns the canvas.
class NPCViewController : public ScreenController {
  ENGINE_COMPONENT(NPCViewController)

 public:
  engine::Handle<TintHUD> tintHUD;

  // Shows the character's main view; until the views are drawn the meeting ends at once.
  void SetUpNPCView(const VyrNPC& npc);
  // Ends the meeting and hides "NPCCanvas".
  void QuitNPCPlane();
  // Unloads "npc/canvas" with its objects and destroys the canvas object 0.3 s later.
  void DestroyInstances() override;

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
