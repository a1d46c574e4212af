#pragma once
#include "engine/core/Component.h"
#include "foundation/ui/ScreenController.h"
#include "shell/HomeView.h"

namespace Quillmere {

// The home screen "HomeCanvas", opened by the data-update screen and on leaving
// exploration. Kept in the package "home/canvas"; the screen manager owns the canvas
// until it is removed. For now it shows the title and the no-network hint.
class HomeViewController : public ScreenController {
  ENGINE_COMPONENT(HomeViewController)

 public:
  engine::Handle<HomeView> homeView;

  // Shows the screen, releases unused assets and runs game time again.
  void SetUpHomeView();
  void DestroyInstances() override;
  void Reflect(engine::FieldVisitor& f) override { f("homeView", homeView); }
};

}  // namespace Quillmere
