/*
 * Picks a saying when the signpost is placed and has the explore manager show it when the event
 * triggers.
 */
#include "explore/Billboard.h"

#include "explore/ExploreManager.h"
#include "foundation/GameDataCenter.h"
#include "foundation/GameManager.h"

namespace Quillmere {

void Billboard::InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) {
  (void)mapIndex;
  PlaceOnTile(attachedInfo);
  GameManager* gm = GameManager::Instance();
  std::optional<VyrSentenceAndPoem> drawn = gm && gm->gameDataCenter ? gm->gameDataCenter->GetARandomProverb() : std::nullopt;
  // A missing manager, missing data or an empty draw leaves a default entry, replacing any earlier
  // saying.
  sap = drawn.value_or(VyrSentenceAndPoem{});
}

void Billboard::MapEventTriggered(bool isSuccess, BattlePlayerController* bp) {
  (void)isSuccess;
  if (ExploreManager* em = Driver()) em->ShowBillboard(this);
  else ReleasePlayer(bp);
}

}  // namespace Quillmere
