#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/TextAnchor.h"

namespace engine {

// A line of text placed in the world (damage numbers, labels over map cells), drawn by
// the cameras like a sprite. fontSize is the line height in world units before the
// object's scale. Lives on its game object.
class WorldText : public Component {
  ENGINE_COMPONENT(WorldText)

 public:
  std::string text;
  float fontSize = 0.5f;
  Color color;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  int sortingOrder = 0;
  Color outlineColor = Color::black();
  float outlineWidth = 0;  // world units; 0 draws no outline

  void Reflect(FieldVisitor& f) override;
};

}  // namespace engine
