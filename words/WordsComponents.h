#pragma once
#include "engine/assets/ComponentRegistry.h"

namespace Quillmere {

// Registers the word panels and their parts that the exploration canvas names.
void RegisterWordsComponents(engine::ComponentRegistry& registry);

}  // namespace Quillmere
