/*
 * Puts the exit on its tile and, when triggered, leaves the player held for the quit query, or
 * releases the player if there is no HUD to ask.
 */
#include "explore/FinalExit.h"

#include "explore/ExploreManager.h"
#include "explore_ui/ExploreUICotroller.h"

namespace Quillmere {

void FinalExit::InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) {
  (void)mapIndex;
  PlaceOnTile(attachedInfo);
}

void FinalExit::MapEventTriggered(bool isSuccess, BattlePlayerController* bp) {
  (void)isSuccess;
  ExploreManager* em = Driver();
  if (em && em->expUICtr) em->expUICtr->ShowFinalQuitQueryHUD();
  else ReleasePlayer(bp);
}

}  // namespace Quillmere
