/*
 * Scales a pop-up's container between a fifth and full size in routines that advance once a frame
 * by elapsed real time. Opening and closing both stop the routine held in zoomCoroutine before
 * starting another, so two zooms do not write the scale together. The inZoomingOut flag decides
 * whether a further close request is taken.
 */
#include "foundation/ZoomHUD.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"

namespace Quillmere {

namespace {
constexpr float kSmallScale = 0.2f;
}

void ZoomHUD::Reflect(engine::FieldVisitor& f) {
  f("contentContainer", contentContainer);
  f("zoomDuration", zoomDuration);
}

void ZoomHUD::SetContainerScale(float scale) {
  if (contentContainer) contentContainer->SetLocalScale({scale, scale, 1});
}

// A duration of zero or below zooms in one step.
engine::Routine ZoomHUD::HUDZoomIn(CallBack callBack) {
  inZoomingOut = false;
  float scale = kSmallScale;
  SetContainerScale(scale);
  // With the default 0.2 s the speed is 0.8 / 0.2 = 4 per second, so a frame of 0.05 s adds 0.2.
  const float speed = zoomDuration > 0 ? (1 - kSmallScale) / zoomDuration : 0;
  double last = engine::Time::realtimeSinceStartup();
  while (speed > 0 && scale < 1) {
    co_await engine::NextFrame();
    double now = engine::Time::realtimeSinceStartup();
    scale += speed * static_cast<float>(now - last);
    last = now;
    SetContainerScale(scale);
  }
  // The last step can overshoot, and a zero duration skips the loop, so the exact end size is set
  // here.
  SetContainerScale(1);
  if (callBack) callBack();
}

engine::Routine ZoomHUD::HUDZoomOut(CallBack callBack) {
  inZoomingOut = true;
  float scale = 1;
  const float speed = zoomDuration > 0 ? (1 - kSmallScale) / zoomDuration : 0;
  double last = engine::Time::realtimeSinceStartup();
  while (speed > 0 && scale > kSmallScale) {
    co_await engine::NextFrame();
    double now = engine::Time::realtimeSinceStartup();
    scale -= speed * static_cast<float>(now - last);
    last = now;
    SetContainerScale(scale);
  }
  SetContainerScale(kSmallScale);
  // The callback runs while the pop-up is still active.
  if (callBack) callBack();
  gameObject()->SetActive(false);
}

void ZoomHUD::OpenZoomHUD(CallBack callBack) {
  gameObject()->SetActive(true);
  engine::StopRoutine(zoomCoroutine);
  zoomCoroutine = engine::StartRoutine(this, HUDZoomIn(std::move(callBack)));
}

void ZoomHUD::CloseZoomHUD(CallBack callBack) {
  // The callback of an ignored request is dropped, not queued.
  if (inZoomingOut) return;
  ForceZoomOut(std::move(callBack));
}

void ZoomHUD::ForceZoomOut(CallBack callBack) {
  engine::StopRoutine(zoomCoroutine);
  zoomCoroutine = engine::StartRoutine(this, HUDZoomOut(std::move(callBack)));
}

}  // namespace Quillmere
