/*
 * Fills a component registry with the engine's own component types, under the names their
 * TypeName() returns. Each call makes a temporary component just to ask for that name, then stores
 * the two factories that Create and AddTo use later. A type listed here must therefore derive from
 * Component and be default constructible, which Register checks at compile time. The order of the
 * lines matters only if two types share a name, since the later one would then replace the
 * earlier.
 */
#include "engine/anim/Armature.h"
#include "engine/anim/FrameEffect.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

// One line per engine component; each module adds its own here.
void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Register<Transform>();
  registry.Register<RectTransform>();
  registry.Register<Canvas>();
  registry.Register<CanvasScaler>();
  registry.Register<CanvasGroup>();
  registry.Register<Image>();
  registry.Register<RawImage>();
  registry.Register<Text>();
  registry.Register<Outline>();
  registry.Register<Mask>();
  registry.Register<LayoutElement>();
  registry.Register<HorizontalLayoutGroup>();
  registry.Register<VerticalLayoutGroup>();
  registry.Register<GridLayoutGroup>();
  registry.Register<ContentSizeFitter>();
  registry.Register<Selectable>();
  registry.Register<Button>();
  registry.Register<Slider>();
  registry.Register<ScrollRect>();
  registry.Register<BoxCollider2D>();
  registry.Register<EdgeCollider2D>();
  registry.Register<AudioSource>();
  registry.Register<SpriteRenderer>();
  registry.Register<WorldText>();
  registry.Register<Camera>();
  registry.Register<Armature>();
  // A type left out of this list is unknown to Create and AddTo, which return null for its name
  // unless other code registers it.
  registry.Register<FrameEffect>();
}

}  // namespace engine
