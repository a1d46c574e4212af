#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Quillmere {

// Registers the fight controllers, the status planes and the data-driven skill kinds for
// prefab files.
void RegisterBattleComponents(engine::ComponentRegistry& registry);

}  // namespace Quillmere
