/*
 * Gives one skill point for a right answer about the crystal's words and goes dark after either
 * outcome. Set-up restores the shining look, then applies the visit record. Entry opens the word
 * choice, and the outcome comes back through MapEventTriggered.
 */
#include "explore/Crystal.h"

#include "battle/BattlePlayerController.h"
#include "explore/ExploreManager.h"
#include "foundation/CommonData.h"
#include "model/Player.h"

namespace Quillmere {

void Crystal::InitializeWithAttachedInfo(int index, const MapAttachedInfoTile& attachedInfo) {
  mapIndex = index;
  PlaceOnTile(attachedInfo);
  isExausted = false;
  if (mapItemRenderer && crystalShiningSprite) mapItemRenderer->sprite = crystalShiningSprite;
  if (blinkAnim) blinkAnim->gameObject()->SetActive(true);
  CheckIsWordTriggeredAndShow();
  // Runs last because the lines above have just put back the shining sprite and the blink; a
  // recorded cell overrides them.
  if (IsRecordedForThisVisit(mapIndex, OwnCell())) CrystalExausted();
}

void Crystal::CrystalExausted() {
  isExausted = true;
  if (mapItemRenderer && crystalExaustedSprite) mapItemRenderer->sprite = crystalExaustedSprite;
  if (blinkAnim) blinkAnim->gameObject()->SetActive(false);
  if (tmPro) tmPro->SetEnabled(false);
  RecordForThisVisit(mapIndex, OwnCell());
}

void Crystal::EnterMapEvent(BattlePlayerController* bp) {
  ExploreManager* em = Driver();
  // With no choice to open, no outcome would follow to free the player, so the release happens
  // here.
  if (isExausted || !em) {
    ReleasePlayer(bp);
    return;
  }
  em->ShowWordsChoosePlane(wordsArray, std::string(kSkillPointTint));
}

void Crystal::MapEventTriggered(bool isSuccess, BattlePlayerController* bp) {
  ReleasePlayer(bp);
  // The release stands before this test, so a repeated outcome frees the player but adds no second
  // point.
  if (isExausted) return;
  if (isSuccess) {
    if (Player* player = Player::mainPlayer()) player->skillNumLeft += 1;
    Toast(kSkillPointTint);
    PlayAudio(CommonData::crystalAudioName);
    if (bp) bp->SetEffectAnim(CommonData::skillPointUpEffectName, nullptr, 1, 0, false);
  }
  CrystalExausted();
}

void Crystal::Reflect(engine::FieldVisitor& f) {
  MapEvent::Reflect(f);
  f("isExausted", isExausted);
  f("blinkAnim", blinkAnim);
  f("crystalShiningSprite", crystalShiningSprite);
  f("crystalExaustedSprite", crystalExaustedSprite);
  f("mapIndex", mapIndex);
}

}  // namespace Quillmere
