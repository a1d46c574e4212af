#pragma once
#include "engine/assets/ComponentRegistry.h"

namespace Quillmere {

// Registers the components of the exploration canvas: the HUD's panels and the panels of
// other subsystems the canvas holds, so its template can name them.
void RegisterExploreUIComponents(engine::ComponentRegistry& registry);

}  // namespace Quillmere
