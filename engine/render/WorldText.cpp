/*
 * Turns a world text into a draw item that carries the string and its font settings; empty text
 * yields no item.
 */
#include "engine/render/WorldText.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace engine {

bool WorldText::BuildDrawItem(const RenderSystem& rs, DrawItem& item) const {
  Transform* t = transform();
  if (!t || text.empty()) return false;
  item.kind = DrawKind::Text;
  Vector2 p = t->position();
  // No text is measured here, so the quad is a single point.
  item.corners = {p, p, p, p};
  item.text = text;
  item.fontSize = fontSize;
  item.characterSize = characterSize;
  item.alignment = alignment;
  item.color = color;
  // The empty name gives the rank of "Default", so texts sort among that layer's sprites by
  // sortingOrder.
  item.sortingLayer = rs.SortingLayerRank({});
  item.sortingOrder = sortingOrder;
  return true;
}

void WorldText::Reflect(FieldVisitor& f) {
  f("text", text);
  f("fontSize", fontSize);
  f("characterSize", characterSize);
  f("color", color);
  f("alignment", alignment);
  f("sortingOrder", sortingOrder);
}

}  // namespace engine
