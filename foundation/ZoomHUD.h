#pragma once
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "foundation/CallBack.h"

namespace Quillmere {

// Base of the pop-up panels that grow in from a fifth of their size and shrink out
// again, on real time so they move while game time is paused. Each panel derives from
// it and opens and closes itself through OpenZoomHUD and CloseZoomHUD.
class ZoomHUD : public engine::Component {
  ENGINE_COMPONENT(ZoomHUD)

 public:
  // The object that is scaled.
  engine::Handle<engine::Transform> contentContainer;
  // Seconds of real time for a full zoom.
  float zoomDuration = 0.2f;
  // True from the start of a zoom-out until the next zoom-in starts.
  bool inZoomingOut = false;

  engine::Routine HUDZoomIn(CallBack callBack);
  // Ends by deactivating the pop-up's own object.
  engine::Routine HUDZoomOut(CallBack callBack);

  void Reflect(engine::FieldVisitor& f) override;

 protected:
  // Activates the pop-up, stops the zoom it holds and zooms in.
  void OpenZoomHUD(CallBack callBack = nullptr);
  // Ignored while zooming out; otherwise stops the zoom it holds and zooms out.
  void CloseZoomHUD(CallBack callBack = nullptr);
  // Stops the zoom it holds and zooms out, even during another zoom-out.
  void ForceZoomOut(CallBack callBack);

  engine::RoutineHandle zoomCoroutine;

 private:
  void SetContainerScale(float scale);
};

}  // namespace Quillmere
