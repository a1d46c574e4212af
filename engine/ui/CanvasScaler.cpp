/*
 * Computes how much a canvas is scaled to fit the screen, from a reference resolution and a match
 * between width and height. The setters correct their value and then call ApplyToCanvas, which
 * makes the Canvas on the same object update its rect and ask scaleFactor for the result. Reflect
 * corrects the fields but does not update the canvas.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFields.h"

namespace engine {

namespace {
const Vector2 kDefaultReference{1080, 1920};
}

void CanvasScaler::SetReferenceResolution(Vector2 r) {
  referenceResolution_ = (r.x > 0 && r.y > 0) ? r : kDefaultReference;
  ApplyToCanvas();
}

void CanvasScaler::SetMatchWidthOrHeight(float m) {
  match_ = math::Clamp01(m);
  ApplyToCanvas();
}

float CanvasScaler::ScaleFactorFor(Vector2 screen, Vector2 reference, float match) {
  // Keeps zero and negative sizes out of the divisions and logarithms below.
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
  float logWidth = std::log2(screen.x / reference.x);
  float logHeight = std::log2(screen.y / reference.y);
  // A 2160 x 1920 screen against 1080 x 1920 has logs 1 and 0, so a match of 0.5 gives 2^0.5,
  // about 1.41. In log space opposite ratios cancel: 2 and 0.5 blend to 1.
  return std::exp2(math::Lerp(logWidth, logHeight, math::Clamp01(match)));
}

float CanvasScaler::scaleFactor() const {
  Engine* engine = Engine::Current();
  if (!engine) return 1;
  Vector2 screen{static_cast<float>(engine->screenWidth()), static_cast<float>(engine->screenHeight())};
  return ScaleFactorFor(screen, referenceResolution_, match_);
}

void CanvasScaler::ApplyToCanvas() {
  if (Canvas* c = GetComponent<Canvas>()) c->UpdateRootRect();
}

void CanvasScaler::Reflect(FieldVisitor& f) {
  f("referenceResolution", referenceResolution_);
  // Negated rather than written with <= so that NaN, which fails every comparison, also gets the
  // default.
  if (!(referenceResolution_.x > 0 && referenceResolution_.y > 0)) {
    Log::Warning("CanvasScaler: field \"referenceResolution\" must be positive; using 1080 x 1920");
    referenceResolution_ = kDefaultReference;
  }
  ui_fields::Clamped(f, "CanvasScaler", "matchWidthOrHeight", match_, 0, 1);
}

}  // namespace engine
