#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace engine {

// One line per engine component; each module adds its own here.
void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Register<Transform>("Transform");
}

}  // namespace engine
