#include "engine/render/WorldText.h"

namespace engine {

void WorldText::Reflect(FieldVisitor& f) {
  f("text", text);
  f("fontSize", fontSize);
  f("color", color);
  f("alignment", alignment);
  f("sortingOrder", sortingOrder);
  f("outlineColor", outlineColor);
  f("outlineWidth", outlineWidth);
}

}  // namespace engine
