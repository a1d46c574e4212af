#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Scales a root canvas with the screen: layouts are made for the reference resolution,
// and the factor blends the width and height ratios in log2 space by
// matchWidthOrHeight (0 follows the width, 1 the height). Sits beside the Canvas.
class CanvasScaler : public Component {
  ENGINE_COMPONENT(CanvasScaler)

 public:
  Vector2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 r);
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float m);

  // The factor for the current engine's logical screen; 1 without an engine.
  float scaleFactor() const;
  static float ScaleFactorFor(Vector2 screen, Vector2 reference, float match);

  void Awake() override { ApplyToCanvas(); }
  void Reflect(FieldVisitor& f) override;

 private:
  void ApplyToCanvas();

  Vector2 referenceResolution_{1080, 1920};
  float match_ = 0;
};

}  // namespace engine
