#include "foundation/ui/ScreenController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "foundation/MyResourceManager.h"

namespace Quillmere {

void ScreenController::TearDownScreen(const std::string& bundleName, bool disableCanvasFirst) {
  // The object outlives this call by 0.3 s, so disabling its canvas hides the screen at once.
  if (disableCanvasFirst)
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->SetEnabled(false);
  // Without a resource manager the unload is skipped, but the object is still destroyed.
  if (auto* loader = MyResourceManager::Instance()) loader->UnloadAssetBundle(bundleName, true);
  engine::Destroy(gameObject(), 0.3f);
}

}  // namespace Quillmere
