#pragma once
#include "engine/assets/ComponentRegistry.h"

namespace Quillmere {

// Registers the parts of the word panels (cells, letter buttons, slots, tool buttons); the
// panels themselves are registered with the exploration HUD's components.
void RegisterWordsComponents(engine::ComponentRegistry& registry);

}  // namespace Quillmere
