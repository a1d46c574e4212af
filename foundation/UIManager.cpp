/*
 * Keeps one live canvas per screen name and answers requests to show a screen. SetUpCanvasWith
 * shows a cached canvas at once, joins a load already under way, or starts one, either on the spot
 * or in the SetUpCanvasAsync routine. Both kinds of load pass through BuildCanvas and then
 * FinishLoading, which ends the load and answers the requests that waited. UIDic holds finished
 * canvases and loadingCanvases_ the loads in progress; a handle in UIDic can outlive its object,
 * so it is tested before use.
 */
#include "foundation/UIManager.h"

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/CommonData.h"
#include "foundation/MyResourceManager.h"
#include "foundation/TransformManager.h"
#include "foundation/ui/ScreenController.h"

namespace Quillmere {

namespace {

// The screens whose controllers tear them down on removal.
const std::array<const char*, 12> kScreensWithTeardown = {
    "HomeCanvas",    "BagCanvas",   "RecordCanvas",       "SettingCanvas",    "ExploreCanvas",
    "GuideCanvas",   "LoadingCanvas", "NPCCanvas",        "ShareCanvas",      "FinalChapterCanvas",
    "PlayRecordCanvas", "UpdateDataCanvas"};

bool HasTeardown(const std::string& canvasName) {
  return std::find(kScreensWithTeardown.begin(), kScreensWithTeardown.end(), canvasName) !=
         kScreensWithTeardown.end();
}

// A null object or one without a Canvas is ignored, so the result of LiveCanvas can be passed
// straight in.
void SetCanvasEnabled(engine::GameObject* go, bool enabled) {
  if (auto* canvas = go ? go->GetComponent<engine::Canvas>() : nullptr) canvas->SetEnabled(enabled);
}

bool CanvasEnabled(engine::GameObject* go) {
  auto* canvas = go ? go->GetComponent<engine::Canvas>() : nullptr;
  return canvas && canvas->enabled();
}

}  // namespace

// The scene is searched again whenever the handle is empty or its object is gone.
engine::Transform* UIManager::Container() {
  if (!canvasContainer) canvasContainer = TransformManager::FindTransform("CanvasContainer");
  return canvasContainer.Get();
}

// Gives null both for a name that was never cached and for a cached object that has since been
// destroyed.
engine::GameObject* UIManager::LiveCanvas(const std::string& canvasName) {
  auto it = UIDic.find(canvasName);
  return (it != UIDic.end() && it->second) ? it->second->gameObject() : nullptr;
}

void UIManager::SetUpCanvasWith(const std::string& bundleName, const std::string& canvasName, ScreenCallBack cb,
                                bool isSync, bool keepBackCanvas, bool setVisible) {
  if (LiveCanvas(canvasName)) {
    ShowLiveCanvas(canvasName, cb, keepBackCanvas);
    return;
  }
  UIDic.erase(canvasName);  // a cached object destroyed behind the manager's back

  auto loading = loadingCanvases_.find(canvasName);
  if (loading != loadingCanvases_.end()) {
    // A sync load has no routine to ask, so its flag alone marks it as under way.
    if (loading->second.sync || loading->second.routine.IsRunning()) {
      loading->second.waiting.push_back({std::move(cb), keepBackCanvas});
      return;
    }
    loadingCanvases_.erase(loading);  // its routine was stopped before it finished
  }

  if (isSync) {
    // The entry is made before the build, because the callback runs inside BuildCanvas: if it asks
    // for the same screen, that request waits in the entry instead of building a second copy.
    loadingCanvases_[canvasName].sync = true;
    MyResourceManager* loader = MyResourceManager::Instance();
    std::vector<std::shared_ptr<engine::Prefab>> prefabs;
    // Without a loader the list stays empty, and BuildCanvas reports Failed.
    if (loader) prefabs = loader->LoadAssets<engine::Prefab>(bundleName);
    FinishLoading(canvasName, BuildCanvas(bundleName, canvasName, prefabs, cb, keepBackCanvas, setVisible), cb);
    return;
  }
  // The entry has to exist before the routine starts, since the routine may reach FinishLoading
  // within the StartRoutine call. The lookup afterwards tells the cases apart: no entry means the
  // load has already ended.
  loadingCanvases_[canvasName] = Loading{};
  engine::RoutineHandle routine =
      engine::StartRoutine(this, SetUpCanvasAsync(bundleName, canvasName, cb, keepBackCanvas, setVisible));
  auto entry = loadingCanvases_.find(canvasName);
  if (entry == loadingCanvases_.end()) return;  // the routine finished in its first segment
  // An entry that is still there without a running routine would have nothing to end it, so it is
  // closed here as failed.
  if (routine.IsRunning()) {
    entry->second.routine = routine;
  } else {
    engine::Log::Error("UIManager: cannot load \"" + canvasName + "\" while the screen manager is inactive");
    FinishLoading(canvasName, Build::Failed, cb);
  }
}

// The names and the callback are copied into the routine, as they are needed again after the wait.
engine::Routine UIManager::SetUpCanvasAsync(std::string bundleName, std::string canvasName, ScreenCallBack cb,
                                            bool keepBackCanvas, bool setVisible) {
  MyResourceManager* loader = MyResourceManager::Instance();
  engine::AssetBundleRequest request;
  if (loader) request = loader->LoadAssetAsync<engine::Prefab>(bundleName);
  co_await request;
  std::vector<std::shared_ptr<engine::Prefab>> prefabs;
  for (auto& asset : request.allAssets())
    if (auto prefab = std::dynamic_pointer_cast<engine::Prefab>(asset)) prefabs.push_back(prefab);
  FinishLoading(canvasName, BuildCanvas(bundleName, canvasName, prefabs, cb, keepBackCanvas, setVisible), cb);
}

void UIManager::FinishLoading(const std::string& canvasName, Build result, const ScreenCallBack& cb) {
  // The waiting requests are moved out and the entry erased before any callback runs, so a
  // callback may ask for this screen again without meeting the finished load or changing the list
  // being walked.
  std::vector<Request> waiting;
  if (auto loading = loadingCanvases_.find(canvasName); loading != loadingCanvases_.end()) {
    waiting = std::move(loading->second.waiting);
    loadingCanvases_.erase(loading);
  }
  // Only Failed calls cb here; for Shown and Lost, BuildCanvas has already called it.
  if (result == Build::Failed) {
    engine::Log::Warning("UIManager: the screen \"" + canvasName + "\" is not shown");
    cb(ScreenLoad::Failed);
  }
  // Each callback may open or close screens: the canvas is looked up again for every one.
  for (const Request& request : waiting) {
    if (LiveCanvas(canvasName))
      ShowLiveCanvas(canvasName, request.cb, request.keepBackCanvas);
    else
      request.cb(ScreenLoad::Failed);
  }
}

void UIManager::ShowLiveCanvas(const std::string& canvasName, const ScreenCallBack& cb, bool keepBackCanvas) {
  for (auto& [name, transform] : UIDic) {
    if (!transform) continue;
    engine::GameObject* go = transform->gameObject();
    if (name == canvasName) {
      SetCanvasEnabled(go, true);
      transform->SetAsLastSibling();
    } else {
      // keepBackCanvas does not switch a hidden canvas on: when true, visible canvases stay
      // visible and hidden ones stay hidden; when false, all the others end up hidden.
      SetCanvasEnabled(go, keepBackCanvas && CanvasEnabled(go));
    }
  }
  // Called after the loop, so a callback that adds or removes screens does not disturb the walk
  // over UIDic.
  cb(ScreenLoad::Shown);
}

UIManager::Build UIManager::BuildCanvas(const std::string& bundleName, const std::string& canvasName,
                            const std::vector<std::shared_ptr<engine::Prefab>>& prefabs, const ScreenCallBack& cb,
                            bool keepBackCanvas, bool setVisible) {
  // Checked before anything is hidden or copied, so a package without the canvas leaves the
  // current screens as they were.
  bool hasCanvas = std::any_of(prefabs.begin(), prefabs.end(), [&](const auto& prefab) {
    return prefab && prefab->root() && prefab->root()->name() == canvasName;
  });
  if (!hasCanvas) {
    engine::Log::Error("UIManager: package \"" + bundleName + "\" holds no object named \"" + canvasName + "\"");
    return Build::Failed;
  }
  if (!keepBackCanvas)
    for (auto& [name, transform] : UIDic)
      if (transform) SetCanvasEnabled(transform->gameObject(), false);

  engine::Handle<engine::GameObject> screen;
  // Every prefab of the package with a root is instantiated, not just the screen; the first copy
  // bearing the canvas name becomes the screen.
  for (const auto& prefab : prefabs) {
    if (!prefab || !prefab->root()) continue;
    engine::GameObject* copy = engine::Instantiate(prefab->root(), nullptr);
    if (copy && !screen && copy->name() == canvasName) screen = copy;
  }
  if (!screen) return Build::Failed;
  // With setVisible false, the canvas keeps the enabled state it was instantiated with.
  if (setVisible) SetCanvasEnabled(screen.Get(), true);

  // At this point the canvas is neither in the container nor in UIDic, so LiveCanvas does not find
  // it yet. The callback may also destroy it, which is why the handle is tested again below.
  cb(ScreenLoad::Shown);
  if (!screen) {
    engine::Log::Error("UIManager: \"" + canvasName + "\" was destroyed while it was set up");
    return Build::Lost;
  }

  engine::Transform* transform = screen->transform();
  transform->SetParent(Container(), true);
  transform->SetAsLastSibling();
  // A screen value of 1.6 gives a match of 1, and 1.78 gives 0.
  if (auto* scaler = screen->GetComponent<engine::CanvasScaler>())
    scaler->SetMatchWidthOrHeight(CommonData::HWScalerOfCurrentScreen() < 1.7f ? 1.f : 0.f);
  UIDic[canvasName] = transform;
  return Build::Shown;
}

void UIManager::HideCanvas(const std::string& canvasName) { SetCanvasEnabled(LiveCanvas(canvasName), false); }

void UIManager::RemoveCanvasCache(const std::string& canvasName) {
  auto it = UIDic.find(canvasName);
  if (it == UIDic.end()) return;
  // The handle is copied because erasing the entry destroys the stored one. The entry goes before
  // the teardown, so a controller that comes back to the manager for this name finds nothing
  // cached. A screen outside kScreensWithTeardown is only dropped from the cache here.
  engine::Handle<engine::Transform> transform = it->second;
  UIDic.erase(it);
  if (transform && HasTeardown(canvasName))
    if (auto* controller = transform->GetComponent<ScreenController>()) controller->DestroyInstances();
  engine::Log::Info("移除画布" + canvasName);
}

void UIManager::RemoveMultiCanvasCache(const std::vector<std::string>& canvasNames) {
  for (const std::string& name : canvasNames) RemoveCanvasCache(name);
}

}  // namespace Quillmere
