/*
 * Hands each listed component type to the engine's registry. A further foundation component that
 * prefabs are to create needs both its include above and a Register line in the function, since
 * nothing is gathered automatically.
 */
#include "foundation/ui/FoundationComponents.h"

#include "foundation/InstancePool.h"
#include "foundation/MyVerticalScrollView.h"
#include "foundation/SaveDataHintView.h"
#include "foundation/TintHUD.h"
#include "foundation/UIManager.h"
#include "foundation/VyrFillBar.h"
#include "foundation/VyrSlider.h"
#include "foundation/ZoomHUD.h"

namespace Quillmere {

void RegisterFoundationComponents(engine::ComponentRegistry& registry) {
  registry.Register<InstancePool>();
  registry.Register<UIManager>();
  registry.Register<ZoomHUD>();
  registry.Register<SaveDataHintView>();
  registry.Register<TintHUD>();
  registry.Register<VyrFillBar>();
  registry.Register<VyrSlider>();
  registry.Register<MyVerticalScrollView>();
}

}  // namespace Quillmere
