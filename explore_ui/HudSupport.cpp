/*
 * These helpers let the HUD reach the driver, the player and the sound manager without keeping
 * pointers to them. Each call looks the single instance up afresh and does nothing, or returns
 * null or false, when it is absent. The player is found through the driver, so without a driver
 * there is no player to hold or release.
 */
#include "explore_ui/HudSupport.h"

#include <algorithm>

#include "battle/BattlePlayerController.h"
#include "explore/ExploreManager.h"
#include "foundation/GameManager.h"
#include "foundation/MyResourceManager.h"
#include "foundation/SoundManager.h"

namespace Quillmere {

void PlayHudSound(const std::string& audioName) {
  GameManager* gm = GameManager::Instance();
  if (gm && gm->soundManager) gm->soundManager->PlayAudioClip(audioName);
}

bool ShipsPackage(const std::string& bundleName) {
  MyResourceManager* resources = MyResourceManager::Instance();
  const auto& manifest = resources ? resources->mainManifest() : nullptr;
  if (!manifest) return false;
  const std::vector<std::string> all = manifest->GetAllAssetBundles();
  return std::find(all.begin(), all.end(), bundleName) != all.end();
}

ExploreManager* HudDriver() { return ExploreManager::Instance(); }

BattlePlayerController* HudPlayer() {
  ExploreManager* em = HudDriver();
  return em ? em->battlePlayerCtr.Get() : nullptr;
}

void StartMapWalkers() {
  if (ExploreManager* em = HudDriver()) em->MapWalkableEventsStartAction();
}

void StopMapWalkers() {
  if (ExploreManager* em = HudDriver()) em->MapWalkableEventsStopAction();
}

// isInEvent is a plain flag, not a count, so one ReleaseHudPlayer ends any number of holds.
void HoldHudPlayer() {
  if (BattlePlayerController* bp = HudPlayer()) {
    bp->isInEvent = true;
    bp->StopMoveAtEndOfCurrentStep(nullptr);
  }
}

void ReleaseHudPlayer() {
  if (BattlePlayerController* bp = HudPlayer()) bp->isInEvent = false;
}

}  // namespace Quillmere
