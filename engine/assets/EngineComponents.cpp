#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace engine {

// One line per engine component; each module adds its own here.
void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Register<Transform>();
  registry.Register<RectTransform>();
  registry.Register<Canvas>();
  registry.Register<Selectable>();
  registry.Register<Button>();
  registry.Register<Slider>();
  registry.Register<ScrollRect>();
  registry.Register<BoxCollider2D>();
  registry.Register<EdgeCollider2D>();
  registry.Register<AudioSource>();
}

}  // namespace engine
