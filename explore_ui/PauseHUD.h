#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/CallBack.h"

namespace Quillmere {

// The pause panel of "ExploreCanvas": holds game time at 0 while open, offers back to
// home (with a confirmation) and the settings. The exploration HUD binds it per floor.
class PauseHUD : public engine::Component {
  ENGINE_COMPONENT(PauseHUD)

 public:
  engine::Handle<engine::GameObject> queryContainer;
  engine::Handle<engine::Text> query;
  bool quitWhenClickBackground = true;
  CallBack backHomeCallBack;
  CallBack settingsCallBack;
  CallBack quitPauseCallBack;

  engine::Handle<engine::Button> backgroundButton;
  engine::Handle<engine::Button> closeButton;
  engine::Handle<engine::Button> backHomeButton;
  engine::Handle<engine::Button> settingsButton;
  engine::Handle<engine::Button> confirmBackHomeButton;
  engine::Handle<engine::Button> cancelBackHomeButton;

  void Awake() override;

  void InitPauseHUD(bool quitWhenClickBackground, CallBack backHomeCallBack, CallBack settingsCallBack,
                    CallBack quitPauseCallBack);
  void SetUpPauseHUD();
  void QuitPauseHUD();
  void OnBackgroundClick();
  void OnBackHomeButtonClick();
  void OnConfirmBackHomeButtonClick();
  void OnCancelBackHomeButtonClick();
  void OnSettingsButtonClick();

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
