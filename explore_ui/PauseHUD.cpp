/*
 * Stops game time while the pause panel is shown and restarts it on the way out. InitPauseHUD
 * stores the owner's callbacks, SetUpPauseHUD opens the panel, and the close, background, confirm
 * and cancel paths all leave through QuitPauseHUD, the one place that sets the time scale back to
 * 1. Going home takes two clicks: the first shows a question, the second confirms it.
 */
#include "explore_ui/PauseHUD.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "explore_ui/HudSupport.h"
#include "foundation/CommonData.h"
#include "foundation/GameManager.h"
#include "foundation/UIManager.h"
#include "shell/SettingViewController.h"

namespace Quillmere {

void PauseHUD::Awake() {
  BindButton(this, backgroundButton, &PauseHUD::OnBackgroundClick);
  BindButton(this, closeButton, &PauseHUD::QuitPauseHUD);
  BindButton(this, backHomeButton, &PauseHUD::OnBackHomeButtonClick);
  BindButton(this, settingsButton, &PauseHUD::OnSettingsButtonClick);
  BindButton(this, confirmBackHomeButton, &PauseHUD::OnConfirmBackHomeButtonClick);
  BindButton(this, cancelBackHomeButton, &PauseHUD::OnCancelBackHomeButtonClick);
}

void PauseHUD::InitPauseHUD(bool quitWhenClickBg, CallBack backHome, CallBack settings, CallBack quitPause) {
  quitWhenClickBackground = quitWhenClickBg;
  // Each call replaces all three callbacks. An empty one is allowed, since every use tests it
  // first; calling an empty std::function would throw.
  backHomeCallBack = std::move(backHome);
  settingsCallBack = std::move(settings);
  quitPauseCallBack = std::move(quitPause);
}

void PauseHUD::SetUpPauseHUD() {
  engine::Time::SetTimeScale(0);
  gameObject()->SetActive(true);
}

void PauseHUD::QuitPauseHUD() {
  engine::Time::SetTimeScale(1);
  // Time already runs again when the owner is told, and the panel is still active; it is switched
  // off only after the callback returns.
  if (quitPauseCallBack) quitPauseCallBack();
  gameObject()->SetActive(false);
}

void PauseHUD::OnBackgroundClick() {
  if (quitWhenClickBackground) QuitPauseHUD();
}

void PauseHUD::OnBackHomeButtonClick() {
  if (query) query->SetText("是否确认返回主界面？");
  if (queryContainer) queryContainer->SetActive(true);
}

void PauseHUD::OnConfirmBackHomeButtonClick() {
  // Quitting switches off the panel's own object but does not touch the question's active flag, so
  // the flag is cleared here; otherwise the question could still be showing at the next pause.
  if (queryContainer) queryContainer->SetActive(false);
  QuitPauseHUD();
  // Runs last, so the owner gets its quit callback first and leaves for home with the time scale
  // at 1.
  if (backHomeCallBack) backHomeCallBack();
}

void PauseHUD::OnCancelBackHomeButtonClick() {
  if (queryContainer) queryContainer->SetActive(false);
  QuitPauseHUD();
}

// The settings screen opens over the panel, which stays open with time held at 0 until
// the settings close it.
void PauseHUD::OnSettingsButtonClick() {
  if (settingsCallBack) settingsCallBack();
  GameManager* gm = GameManager::Instance();
  if (!gm || !gm->UIManager) return;
  // The callback captures nothing and looks the canvas up by name when it runs, so it keeps no
  // pointer to this panel and does nothing if the canvas is not found.
  gm->UIManager->SetUpCanvasWith(CommonData::settingCanvasBundleName, "SettingCanvas", [] {
    engine::GameObject* canvas = engine::Find("SettingCanvas");
    if (auto* settings = canvas ? canvas->GetComponent<SettingViewController>() : nullptr) settings->SetUpSettingView();
  }, false, true, true);
}

void PauseHUD::Reflect(engine::FieldVisitor& f) {
  f("queryContainer", queryContainer);
  f("query", query);
  // The serialized value lasts only until InitPauseHUD overwrites it. The callbacks are code, not
  // data, so they are not listed here.
  f("quitWhenClickBackground", quitWhenClickBackground);
  f("backgroundButton", backgroundButton);
  f("closeButton", closeButton);
  f("backHomeButton", backHomeButton);
  f("settingsButton", settingsButton);
  f("confirmBackHomeButton", confirmBackHomeButton);
  f("cancelBackHomeButton", cancelBackHomeButton);
}

}  // namespace Quillmere
