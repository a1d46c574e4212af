/*
 * Shows the diary entry of the player's current level and then removes the page. Set-up looks the
 * entry up; a touch and the end of a walk both lead to MapEventTriggered, which shows, records and
 * destroys.
 */
#include "explore/DiaryPaper.h"

#include "battle/BattlePlayerController.h"
#include "engine/core/Engine.h"
#include "explore/ExploreManager.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/GameDataCenter.h"
#include "foundation/GameManager.h"
#include "model/MapEventsRecord.h"
#include "model/Player.h"

namespace Quillmere {

namespace {
constexpr float kGoneAfter = 0.3f;
}  // namespace

void DiaryPaper::InitializeWithAttachedInfo(int index, const MapAttachedInfoTile& attachedInfo) {
  mapIndex = index;
  PlaceOnTile(attachedInfo);
  GameManager* gm = GameManager::Instance();
  Player* player = Player::mainPlayer();
  const DiaryModel* entry =
      gm && gm->gameDataCenter && player ? gm->gameDataCenter->GetDiaryInLevel(player->currentLevelIndex) : nullptr;
  // The page keeps its own copy of the entry. When no entry is found it stays empty, and the view
  // is then given a null pointer.
  diary = entry ? std::optional<DiaryModel>(*entry) : std::nullopt;
}

void DiaryPaper::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !other->gameObject()) return;
  if (auto* player = other->gameObject()->GetComponent<BattlePlayerController>()) MapEventTriggered(true, player);
}

void DiaryPaper::EnterMapEvent(BattlePlayerController* bp) {
  // MapEventTriggered does nothing while isInEvent is set, so the player is released before the
  // call.
  ReleasePlayer(bp);
  MapEventTriggered(true, bp);
}

// Read once: the collider goes off at once, so no second contact reads it again before
// the page is gone.
void DiaryPaper::MapEventTriggered(bool isSuccess, BattlePlayerController* bp) {
  (void)isSuccess;
  if (!bp || bp->isInEvent) return;
  if (bc2d) bc2d->SetEnabled(false);
  ExploreManager* em = Driver();
  if (em && em->expUICtr) em->expUICtr->SetUpDiaryView(diary ? &*diary : nullptr);
  GameManager* gm = GameManager::Instance();
  if (gm && gm->gameDataCenter) MapEventsRecord::DiaryFinishAtMapIndex(gm->gameDataCenter->mapEventsRecords(), mapIndex);
  // The object outlives this call by the delay, which is why the collider had to be switched off
  // first.
  engine::Destroy(gameObject(), kGoneAfter);
}

void DiaryPaper::Reflect(engine::FieldVisitor& f) {
  MapEvent::Reflect(f);
  f("mapIndex", mapIndex);
}

}  // namespace Quillmere
