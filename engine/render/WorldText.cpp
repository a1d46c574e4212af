#include "engine/render/WorldText.h"

namespace engine {

void WorldText::Reflect(FieldVisitor& f) {
  f("text", text);
  f("fontSize", fontSize);
  f("characterSize", characterSize);
  f("color", color);
  f("alignment", alignment);
  f("sortingOrder", sortingOrder);
}

}  // namespace engine
