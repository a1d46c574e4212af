/*
 * Draws a gold amount for the floor when the bag is set up, pays it on success and retires the bag
 * whatever the outcome. A bag with words hands over to the driver's word choice and stays in place
 * until MapEventTriggered is called; one without words, or without a driver, succeeds at once.
 */
#include "explore/GoldPack.h"

#include "battle/BattlePlayerController.h"
#include "explore/ExploreManager.h"
#include "explore/NewMapGenerator.h"
#include "foundation/InstancePool.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/CommonData.h"
#include "foundation/TintHUD.h"
#include "model/Player.h"
#include "model/VyrGameLevelData.h"

namespace Quillmere {

void GoldPack::InitializeWithAttachedInfo(int index, const MapAttachedInfoTile& attachedInfo) {
  mapIndex = index;
  PlaceOnTile(attachedInfo);
  const VyrGameLevelData* level = CurrentLevelData();
  goldAmount = level ? level->goldAmountRange.GetAValueWithinRange() : 0;
  // MapEventTriggered turns the picture off, so a bag reused from the pool needs it switched on
  // again.
  if (mapItemRenderer) mapItemRenderer->SetEnabled(true);
  CheckIsWordTriggeredAndShow();
}

void GoldPack::EnterMapEvent(BattlePlayerController* bp) {
  ExploreManager* em = Driver();
  if (isWordTriggered() && em) em->ShowWordsChoosePlane(wordsArray, std::nullopt);
  else MapEventTriggered(true, bp);
}

void GoldPack::MapEventTriggered(bool isSuccess, BattlePlayerController* bp) {
  ReleasePlayer(bp);
  ExploreManager* em = Driver();
  if (em) ReleasePlayer(em->battlePlayerCtr.Get());
  if (bc2d) bc2d->SetEnabled(false);
  if (mapItemRenderer) mapItemRenderer->SetEnabled(false);
  if (tmPro) tmPro->SetEnabled(false);
  const engine::Vector2 cell = OwnCell();
  NewMapGenerator* builder = Builder();
  if (builder) builder->SetWalkCode({cell.x, cell.y, 0}, 1);
  if (isSuccess)
    if (Player* player = Player::mainPlayer()) {
      // With goldAmount 12 and extraGold 3, 15 is added to totalGold and the same 15 is shown on
      // the hint HUD.
      const int gold = goldAmount + player->extraGold();
      player->totalGold += gold;
      PlayAudio(CommonData::goldAudioName);
      if (em) em->UpdatePlayerStatusPlane();
      if (em && em->expUICtr && em->expUICtr->hintHUD) em->expUICtr->hintHUD->SetUpGoldTintHUD(gold);
    }
  RecordForThisVisit(mapIndex, cell);
  AddToPool(builder ? builder->mapEventsPool.Get() : nullptr);
}

void GoldPack::Reflect(engine::FieldVisitor& f) {
  MapEvent::Reflect(f);
  f("goldAmount", goldAmount);
  f("mapIndex", mapIndex);
}

}  // namespace Quillmere
