#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Clips the drawing and the raycasts of everything below its object (and the object's
// own graphic) to the object's rect. The graphic on the mask's object is drawn only when
// showMaskGraphic is set; it still takes raycasts. Lives on its game object.
class Mask : public Component {
  ENGINE_COMPONENT(Mask)

 public:
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool on);

  // The intersection of the world rects of the enabled masks on go and above it; false
  // when no mask applies. An empty intersection has zero width or height.
  static bool ClipRect(const GameObject* go, Rect& out);
  // True when no mask on go or above it clips the screen point away.
  static bool PassesClip(const GameObject* go, Vector2 screenPoint);

  void Reflect(FieldVisitor& f) override { f("showMaskGraphic", showMaskGraphic_); }
  uint32_t RegistryKinds() const override { return KindBit(ComponentKind::Mask); }

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine
