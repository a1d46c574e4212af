#pragma once
#include "engine/assets/ComponentRegistry.h"

namespace Quillmere {

// Registers the foundation's scene components by name so prefab files can create them;
// the game's start-up calls it once.
void RegisterFoundationComponents(engine::ComponentRegistry& registry);

}  // namespace Quillmere
