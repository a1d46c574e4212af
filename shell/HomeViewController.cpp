#include "shell/HomeViewController.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "foundation/CommonData.h"

namespace Quillmere {

void HomeViewController::SetUpHomeView() {
  if (auto* canvas = GetComponent<engine::Canvas>()) canvas->SetEnabled(true);
  if (engine::Engine* e = engine::Engine::Current()) e->platform().UnloadUnusedAssets();
  engine::Time::SetTimeScale(1);
}

void HomeViewController::DestroyInstances() { TearDownScreen(CommonData::homeCanvasBundleName, true); }

}  // namespace Quillmere
