#pragma once
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "foundation/CallBack.h"

namespace Quillmere {

// How a screen request ended: its canvas is shown, or it could not be built (the package
// or the canvas in it is missing, or the screen manager could not load it).
enum class ScreenLoad { Shown, Failed };

// What a screen request calls when it ends. Made from a plain callback, which runs only
// when the screen is shown, or from one taking the ScreenLoad, which runs either way.
class ScreenCallBack {
 public:
  ScreenCallBack() = default;
  ScreenCallBack(std::nullptr_t) {}
  template <class F>
    requires std::is_invocable_v<F&, ScreenLoad> || std::is_invocable_v<F&>
  ScreenCallBack(F f) {
    // Only what can be empty is asked: a lambda would answer through its function pointer.
    if constexpr (std::is_pointer_v<F> || requires(const F& g) { g.operator bool(); })
      if (!static_cast<bool>(f)) return;
    if constexpr (std::is_invocable_v<F&, ScreenLoad>)
      call_ = std::move(f);
    else
      call_ = [g = std::move(f)](ScreenLoad result) mutable {
        if (result == ScreenLoad::Shown) g();
      };
  }
  explicit operator bool() const { return static_cast<bool>(call_); }
  void operator()(ScreenLoad result) const {
    if (call_) call_(result);
  }

 private:
  std::function<void(ScreenLoad)> call_;
};

// The screen manager: turns a screen's asset package into a live canvas under the canvas
// container, caches it by canvas name, brings it to the front, hides it and removes it
// through its controller's teardown. Lives on the persistent "GameManager" object.
class UIManager : public engine::Component {
  ENGINE_COMPONENT(UIManager)

 public:
  // The parent of every screen canvas; the scene object "CanvasContainer" when not set.
  engine::Handle<engine::Transform> canvasContainer;
  // Live screens by canvas name, hidden ones included.
  std::map<std::string, engine::Handle<engine::Transform>> UIDic;

  // Shows the screen, loading it first when it is not live. A screen asked for again
  // while it loads is loaded once; each later request is applied with its own flags when
  // the load ends, and every callback runs. A screen that can not be built reports
  // ScreenLoad::Failed to every callback waiting for it.
  void SetUpCanvasWith(const std::string& bundleName, const std::string& canvasName, ScreenCallBack cb, bool isSync,
                       bool keepBackCanvas, bool setVisible);
  engine::Routine SetUpCanvasAsync(std::string bundleName, std::string canvasName, ScreenCallBack cb,
                                   bool keepBackCanvas, bool setVisible);
  void HideCanvas(const std::string& canvasName);
  // True from a load's request until it built its canvas or failed.
  bool IsCanvasLoading(const std::string& canvasName) const { return loadingCanvases_.count(canvasName) != 0; }
  void RemoveCanvasCache(const std::string& canvasName);
  void RemoveMultiCanvasCache(const std::vector<std::string>& canvasNames);

  void Reflect(engine::FieldVisitor& f) override { f("canvasContainer", canvasContainer); }

 private:
  struct Request {
    ScreenCallBack cb;
    bool keepBackCanvas = true;
  };
  struct Loading {
    engine::RoutineHandle routine;
    bool sync = false;
    std::vector<Request> waiting;
  };

  // How building a loaded screen ended: shown, destroyed by its own callback, or not built
  // (its callback not called yet).
  enum class Build { Shown, Lost, Failed };

  engine::GameObject* LiveCanvas(const std::string& canvasName);
  void ShowLiveCanvas(const std::string& canvasName, const ScreenCallBack& cb, bool keepBackCanvas);
  Build BuildCanvas(const std::string& bundleName, const std::string& canvasName,
                   const std::vector<std::shared_ptr<engine::Prefab>>& prefabs, const ScreenCallBack& cb,
                   bool keepBackCanvas, bool setVisible);
  // Ends a load: a request that failed is told so through `cb`, then the requests that
  // waited for the load are shown, or told it failed.
  void FinishLoading(const std::string& canvasName, Build result, const ScreenCallBack& cb);
  engine::Transform* Container();

  std::map<std::string, Loading> loadingCanvases_;
};

}  // namespace Quillmere
