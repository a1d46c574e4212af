/*
 * Ends the bag screen in the same call that sets it up, whatever setVisible says, and leaves
 * unloading to the shared screen teardown.
 */
#include "explore_ui/BagViewController.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Quillmere {

void BagViewController::SetUpBagView(bool setVisible, CallBack quitCallBack) {
  (void)setVisible;
  if (auto* canvas = GetComponent<engine::Canvas>()) canvas->SetEnabled(false);
  engine::Time::SetTimeScale(1);
  // Time is running again before the callback is called.
  if (quitCallBack) quitCallBack();
}

void BagViewController::DestroyInstances() { TearDownScreen("bag/canvas", false); }

}  // namespace Quillmere
