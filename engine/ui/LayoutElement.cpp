/*
 * Requests a new layout for the object whenever the element is enabled or disabled.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void LayoutElement::OnEnable() { LayoutRebuilder::MarkObject(gameObject()); }
void LayoutElement::OnDisable() { LayoutRebuilder::MarkObject(gameObject()); }

}  // namespace engine
