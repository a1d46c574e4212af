#pragma once
#include "engine/assets/ComponentRegistry.h"

namespace Quillmere {

// Registers the components that the exploration package and the monster and character
// templates name.
void RegisterExploreComponents(engine::ComponentRegistry& registry);

}  // namespace Quillmere
