#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Graphic;
class RectTransform;

// The root of a screen-space overlay: everything under it draws in screen pixels,
// canvases in ascending sorting order (later canvases on top), and the event system
// raycasts them in the reverse of that order. Disabling the canvas hides it and
// takes it out of raycasts without touching its objects. A root canvas (one with no
// canvas above it) sizes its rect to the logical screen divided by its CanvasScaler's
// factor and scales by that factor. A canvas nested in another draws as a canvas of its
// own, in its own sorting order, and is hidden with the outer one. Lives on its object.
class Canvas : public Component {
  ENGINE_COMPONENT(Canvas)

 public:
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // No canvas above this one.
  bool isRootCanvas() const;
  // Active, enabled, and no enclosing canvas disabled.
  bool isShown() const;
  // The CanvasScaler's factor on a root canvas; 1 without a scaler.
  float scaleFactor() const;
  // Places a root canvas's rect over the logical screen; nested canvases are left alone.
  void UpdateRootRect();

  // Every shown canvas of the current scene, in draw order: ascending sorting order,
  // ties in hierarchy order (depth first, roots in order).
  static std::vector<Canvas*> CanvasesInDrawOrder();
  // The graphics this canvas draws, depth first in sibling order: inactive objects,
  // disabled graphics, nested canvases and hidden mask graphics are left out.
  std::vector<Graphic*> GraphicsInDrawOrder() const;

  void Awake() override;
  void OnEnable() override { UpdateRootRect(); }
  void Reflect(FieldVisitor& f) override { f("sortingOrder", sortingOrder_); }
  uint32_t RegistryKinds() const override { return KindBit(ComponentKind::Canvas); }

 private:
  int sortingOrder_ = 0;
};

}  // namespace engine
