/*
 * Applies volume changes to the cached settings and the sound, and tears the settings screen down.
 */
#include "shell/SettingViewController.h"

#include "foundation/GameManager.h"
#include "foundation/SoundManager.h"
#include "shell/SettingView.h"

namespace Quillmere {

void SettingViewController::ChangeVolume(float volume) {
  GameManager* gm = GameManager::Instance();
  // Without game data nothing is stored and settingChanged stays as it was.
  if (!gm || !gm->gameDataCenter) return;
  // Stored before UpdateVolume, which is given no volume and so depends on what is already set.
  gm->gameDataCenter->gameSettings().systemVolume = LimitVolume(volume);
  if (gm->soundManager) gm->soundManager->UpdateVolume();
  settingChanged = true;
}

void SettingViewController::DestroyInstances() { TearDownScreen("setting/canvas", false); }

}  // namespace Quillmere
