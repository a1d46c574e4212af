#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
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
  engine::Handle<engine::Button> exploreButton;

  void Awake() override;
  // Shows the screen, releases unused assets and runs game time again.
  void SetUpHomeView();
  // Enters exploration: shows the exploration package's canvas and, once it exists, deals
  // the floor order when the run has none yet and sets the player's floor up from home.
  void OnExploreButtonClick();
  void DestroyInstances() override;
  void Reflect(engine::FieldVisitor& f) override {
    f("homeView", homeView);
    f("exploreButton", exploreButton);
  }
};

}  // namespace Quillmere
