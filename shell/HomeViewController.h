#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "foundation/ui/ScreenController.h"

namespace Quillmere {

// The home screen "HomeCanvas" until the real one is built: a titled screen with the
// no-network hint, opened by the data-update screen. Kept in the package "home/canvas";
// the screen manager owns the canvas until it is removed.
class HomeStandIn : public ScreenController {
  ENGINE_COMPONENT(HomeStandIn)

 public:
  engine::Handle<engine::GameObject> noNetHint;

  // Shows the screen, releases unused assets and runs game time again.
  void SetUpHomeView();
  void ShowNoAvalableNetHintHUD();
  void HideNoAvalableNetHintHUD();
  void DestroyInstances() override;
  void Reflect(engine::FieldVisitor& f) override { f("noNetHint", noNetHint); }
};

}  // namespace Quillmere
