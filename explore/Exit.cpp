/*
 * Handles a staircase that either asks about travelling on or refuses with a hint. The exit type
 * has to be set before set-up, which depends on it; sealing or opening may follow. Entry checks
 * the seal first and then lets MapEventTriggered act on the type.
 */
#include "explore/Exit.h"

#include "engine/core/Transform.h"
#include "explore/ExploreManager.h"
#include "explore/MapEventProperties.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/CommonData.h"
#include "model/Player.h"
#include "model/VyrGameLevelData.h"

namespace Quillmere {

namespace {

constexpr const char* kSealedTint = "这里被一股奇怪的魔力封印着";
constexpr const char* kReturnSealedTint = "返回上一层的出口已经被封印了";

void SetShown(const engine::Handle<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

}  // namespace

void Exit::SetUpExitType(ExitType type) {
  exitType = type;
  SetShown(sealAnimReturn, type == ExitType::ToLastLevel);
}

// Both seal pictures are set in one go, so a new seal replaces the one shown before.
void Exit::SealExit(SealType sealType) {
  isOpen = false;
  SetShown(sealAnimReturn, sealType == SealType::ReturnExit);
  SetShown(sealAnimBoss, sealType == SealType::Boss);
}

void Exit::OpenSeal() {
  isOpen = true;
  SetShown(sealAnimReturn, false);
  SetShown(sealAnimBoss, false);
}

void Exit::InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) {
  (void)mapIndex;
  PlaceOnTile(attachedInfo);
  SetShown(sealAnimReturn, false);
  SetShown(sealAnimBoss, false);
  // The facing matters just for the next-floor exit, whose boss seal is turned to match: direction
  // 2 gives -90 degrees, while 0 or an unlisted value leaves it at 0.
  if (exitType == ExitType::ToNextLevel) {
    direction = MapEventProperties::Int(attachedInfo, "direction", 0);
    if (sealAnimBoss) {
      float angle = 0;
      switch (direction) {
        case 1: angle = 180; break;
        case 2: angle = -90; break;
        case 3: angle = 90; break;
        default: break;
      }
      sealAnimBoss->transform()->SetLocalRotation(angle);
    }
  }
  Player* player = Player::mainPlayer();
  // On a boss level the exit starts closed without showing a seal picture; SealExit is what shows
  // one. With no player it starts open.
  isOpen = !(player && VyrGameLevelData::IsBossLevel(player->currentLevelIndex));
}

void Exit::EnterMapEvent(BattlePlayerController* bp) {
  if (isOpen) {
    MapEventTriggered(true, bp);
    return;
  }
  Toast(kSealedTint);
  PlayAudio(CommonData::exitAudioName);
  ReleasePlayer(bp);
}

void Exit::MapEventTriggered(bool isSuccess, BattlePlayerController* bp) {
  (void)isSuccess;
  if (exitType == ExitType::ToNextLevel) {
    ExploreManager* em = Driver();
    // When the query opens, the player is not released here; without a HUD no query could end the
    // event, so the release is immediate.
    if (em && em->expUICtr) em->expUICtr->ShowEnterExitQueryHUD(exitType);
    else ReleasePlayer(bp);
    return;
  }
  Toast(kReturnSealedTint);
  PlayAudio(CommonData::exitAudioName);
  ReleasePlayer(bp);
}

// The staircase stays drawn: the picture is the stairs themselves, not a seal.
void Exit::ChangeStatus() { OpenSeal(); }

void Exit::Reflect(engine::FieldVisitor& f) {
  MapEvent::Reflect(f);
  f("direction", direction);
  f("sealAnimReturn", sealAnimReturn);
  f("sealAnimBoss", sealAnimBoss);
  f("isOpen", isOpen);
  f("exitType", exitType);
}

}  // namespace Quillmere
