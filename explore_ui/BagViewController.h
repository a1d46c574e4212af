#pragma once
#include "foundation/CallBack.h"
#include "foundation/ui/ScreenController.h"

namespace Quillmere {

// The bag and equipment screen "BagCanvas", opened from the exploration HUD; the screen
// manager owns the canvas.
class BagViewController : public ScreenController {
  ENGINE_COMPONENT(BagViewController)

 public:
  // Until the bag is drawn it closes at once: the time scale back to 1, the screen hidden
  // and quitCallBack called.
  void SetUpBagView(bool setVisible, CallBack quitCallBack);
  // Unloads "bag/canvas" with its objects and destroys the canvas object 0.3 s later.
  void DestroyInstances() override;
};

}  // namespace Quillmere
