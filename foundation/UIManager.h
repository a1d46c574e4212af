#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "foundation/CallBack.h"

namespace Quillmere {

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
  // the load ends, and every callback runs.
  void SetUpCanvasWith(const std::string& bundleName, const std::string& canvasName, CallBack cb, bool isSync,
                       bool keepBackCanvas, bool setVisible);
  engine::Routine SetUpCanvasAsync(std::string bundleName, std::string canvasName, CallBack cb, bool keepBackCanvas,
                                   bool setVisible);
  void HideCanvas(const std::string& canvasName);
  // True from a load's request until it built its canvas or failed.
  bool IsCanvasLoading(const std::string& canvasName) const { return loadingCanvases_.count(canvasName) != 0; }
  void RemoveCanvasCache(const std::string& canvasName);
  void RemoveMultiCanvasCache(const std::vector<std::string>& canvasNames);

  void Reflect(engine::FieldVisitor& f) override { f("canvasContainer", canvasContainer); }

 private:
  struct Request {
    CallBack cb;
    bool keepBackCanvas = true;
  };
  struct Loading {
    engine::RoutineHandle routine;
    bool sync = false;
    std::vector<Request> waiting;
  };

  engine::GameObject* LiveCanvas(const std::string& canvasName);
  void ShowLiveCanvas(const std::string& canvasName, const CallBack& cb, bool keepBackCanvas);
  bool BuildCanvas(const std::string& bundleName, const std::string& canvasName,
                   const std::vector<std::shared_ptr<engine::Prefab>>& prefabs, const CallBack& cb,
                   bool keepBackCanvas, bool setVisible);
  void FinishLoading(const std::string& canvasName, bool built);
  engine::Transform* Container();

  std::map<std::string, Loading> loadingCanvases_;
};

}  // namespace Quillmere
