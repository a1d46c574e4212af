#pragma once
#include "engine/core/Component.h"

namespace engine {

// The root of a screen-space overlay: everything under it draws in screen pixels,
// canvases in ascending sorting order (later canvases on top), and the event system
// raycasts them in the reverse of that order. Disabling the canvas hides it and
// takes it out of raycasts without touching its objects.
class Canvas : public Component {
  ENGINE_COMPONENT(Canvas)

 public:
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  void Reflect(FieldVisitor& f) override { f("sortingOrder", sortingOrder_); }

 private:
  int sortingOrder_ = 0;
};

}  // namespace engine
