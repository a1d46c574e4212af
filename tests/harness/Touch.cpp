/*
 * Turns finger gestures into pointer input for the running engine. Press, MoveTo and Release go
 * through Push, which records one pointer state and runs one frame, so two changes do not share a
 * frame. Tap and Drag are built from those, while TapUI and TapWorld first turn a path or a world
 * point into a screen point.
 */
#include "tests/harness/Touch.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Camera.h"

namespace testing_support {

namespace {

engine::Engine* Current() {
  engine::Engine* e = engine::Engine::Current();
  // Marks the test as failed but lets it go on, so callers must still handle null.
  if (!e) ADD_FAILURE() << "touch helpers need a running engine";
  return e;
}

void Push(bool down, engine::Vector2 point) {
  if (engine::Engine* e = Current()) {
    e->input().PushPointer(down, point);
    e->Frame(kTouchFrame);
  }
}

}  // namespace

void Press(engine::Vector2 screenPoint) { Push(true, screenPoint); }

void MoveTo(engine::Vector2 screenPoint) { Push(true, screenPoint); }

void Hold(double seconds) {
  engine::Engine* e = Current();
  if (!e) return;
  double start = e->clock().realtimeSinceStartup;
  while (e->clock().realtimeSinceStartup - start < seconds - 1e-9) e->Frame(kTouchFrame);
}

void Release() {
  if (engine::Engine* e = Current()) Push(false, e->input().mousePosition());
}

void Tap(engine::Vector2 screenPoint) {
  Press(screenPoint);
  Release();
}

void Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
  Press(from);
  if (steps < 1) steps = 1;
  // Starts at 1 because Press already covered the start point; the last step has a fraction of
  // exactly 1 and lands on the end point.
  for (int i = 1; i <= steps; ++i) MoveTo(engine::Vector2::Lerp(from, to, static_cast<float>(i) / steps));
  Release();
}

std::optional<engine::Vector2> UICentre(const std::string& path) {
  engine::Engine* e = Current();
  if (!e) return std::nullopt;
  engine::GameObject* go = e->scene().Find(path);
  auto* rt = go ? go->GetComponent<engine::RectTransform>() : nullptr;
  if (!rt) {
    ADD_FAILURE() << "no active UI object \"" << path << "\"";
    return std::nullopt;
  }
  return rt->worldRect().center();
}

bool TapUI(const std::string& path) {
  const std::optional<engine::Vector2> centre = UICentre(path);
  if (centre) Tap(*centre);
  return centre.has_value();
}

engine::Vector2 WorldToScreen(engine::Vector3 worldPoint) {
  if (engine::Camera* cam = engine::Camera::main()) {
    engine::Vector3 p = cam->WorldToScreenPoint(worldPoint);
    return {p.x, p.y};
  }
  return {worldPoint.x, worldPoint.y};
}

void TapWorld(engine::Vector3 worldPoint) { Tap(WorldToScreen(worldPoint)); }

}  // namespace testing_support
