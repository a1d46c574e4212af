#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// One line per engine component; each module adds its own here.
void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Register<Transform>();
  registry.Register<RectTransform>();
  registry.Register<Canvas>();
}

}  // namespace engine
