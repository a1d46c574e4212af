#pragma once
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite drawn in its rect: whole (simple), nine-sliced by the sprite's borders, or
// filled part-way (horizontally from the left, or radially from the top, clockwise).
// Lives on its game object; the sprite is shared with its package.
class Image : public Graphic {
  ENGINE_COMPONENT(Image)

 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Radial360 };

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> s);
  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on) { preserveAspect_ = on; }

  // Sizes the rect to the sprite's pixel size; does nothing without a sprite.
  void SetNativeSize();
  // The part of the local rect the sprite covers: the whole rect, or with preserveAspect
  // the largest centred rect of the sprite's aspect.
  Rect drawRect() const;
  // For a filled image, the outline of the visible part in local units: a rectangle for
  // horizontal fills, a fan around the centre (centre first) for radial ones; empty when
  // nothing is visible. Other types give the four corners of drawRect.
  std::vector<Vector2> FilledShape() const;

  void Reflect(FieldVisitor& f) override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  bool preserveAspect_ = false;
};

}  // namespace engine
