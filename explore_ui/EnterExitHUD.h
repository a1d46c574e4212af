#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "explore/Exit.h"

namespace Quillmere {

class PurchasePendingHUD;

// The query at the stairs to the next floor on "ExploreCanvas": watch an advert for a
// skill point first, go on at once, or stay. From the moment the player goes on until
// the next floor is ready every input stays blocked.
class EnterExitHUD : public engine::Component {
  ENGINE_COMPONENT(EnterExitHUD)

 public:
  ExitType exitType = ExitType::ToNextLevel;
  engine::Handle<engine::Text> queryTextOnAndroid;
  engine::Handle<engine::GameObject> exitQueryHUDOnAndroid;
  engine::Handle<PurchasePendingHUD> purchasePendingHUD;
  // The delay of the plain enter button, in seconds of game time.
  float enterDelay = 0.3f;

  engine::Handle<engine::Button> watchAdButton;
  engine::Handle<engine::Button> enterButton;
  engine::Handle<engine::Button> closeButton;

  void Awake() override;

  void SetUpEnterExitHUD(ExitType exitType);
  void WatchAdAndEnter();
  void ConfirmEnterWithDelay(float delay);
  // Closes the query; the player stays at the stairs, released, and the walkers go on.
  void QuitEnterExitHUD();

  void Reflect(engine::FieldVisitor& f) override;

 private:
  void OnEnterButtonClick() { ConfirmEnterWithDelay(enterDelay); }
  void OnCloseButtonClick();
};

}  // namespace Quillmere
