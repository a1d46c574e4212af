#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class RectTransform;

// Base of everything a canvas draws (images, raw images, texts): a colour and
// whether the graphic takes pointer events. The event system asks Raycast of every
// active graphic that is a raycast target.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  virtual void SetColor(Color c) { color_ = c; }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  // The nearest canvas above (or on) this object; null outside any canvas.
  Canvas* canvas() const;
  RectTransform* rectTransform() const;

  // True when the screen point lies on this graphic and nothing above it stops the
  // ray: not clipped away by a Mask, no CanvasGroup that does not block raycasts.
  virtual bool Raycast(Vector2 screenPoint) const;

  // What a drawer needs besides the rect and colour: the colour's alpha times the
  // alphas of the canvas groups above, and the screen rect masks clip drawing to
  // (false when nothing clips).
  float effectiveAlpha() const;
  bool GetClipRect(Rect& out) const;

  void Reflect(FieldVisitor& f) override;
  uint32_t RegistryKinds() const override { return KindBit(ComponentKind::Graphic); }

 protected:
  Color color_ = Color::white();
  bool raycastTarget_ = true;
};

}  // namespace engine
