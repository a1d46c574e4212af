#pragma once
#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace engine {

class RenderSystem;

// Base of the components the cameras draw in the world (sprite renderers, armatures,
// world texts). Each frame the render system asks every active and enabled one for its
// draw item; the item's source and creation order are filled in by the caller.
class Renderable : public Component {
 public:
  // Fills the picture, placement and sort keys; false when there is nothing to draw.
  virtual bool BuildDrawItem(const RenderSystem& renderSystem, DrawItem& item) const = 0;
  uint32_t RegistryKinds() const override { return KindBit(ComponentKind::Renderable); }
};

}  // namespace engine
