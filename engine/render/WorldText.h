#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Renderable.h"
#include "engine/render/TextAnchor.h"

namespace engine {

// A line of UTF-8 text placed in the world (damage numbers, labels over map cells), drawn
// by the cameras like a sprite. The line height in world units is fontSize times
// characterSize, before the object's scale. Lives on its game object.
class WorldText : public Renderable {
  ENGINE_COMPONENT(WorldText)

 public:
  std::string text;
  float fontSize = 32;
  float characterSize = 0.015625f;
  Color color;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  int sortingOrder = 0;

  bool BuildDrawItem(const RenderSystem& renderSystem, DrawItem& item) const override;
  void Reflect(FieldVisitor& f) override;
};

}  // namespace engine
