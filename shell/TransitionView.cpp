#include "shell/TransitionView.h"

#include "foundation/GameDataCenter.h"
#include "foundation/GameManager.h"
#include "foundation/PersistDataManager.h"
#include "model/PlayRecord.h"

namespace Quillmere {

namespace {

// What a transition saves once it has played: the ending adds the finished game to the
// play records and writes the list.
void ApplyTransitionEffect(TransitionType transitionType) {
  if (transitionType != TransitionType::End) return;
  GameManager* gm = GameManager::Instance();
  if (!gm || !gm->gameDataCenter || !gm->persistDataManager) return;
  std::vector<PlayRecord>& records = gm->gameDataCenter->allPlayRecords();
  records.emplace_back(true, "");
  gm->persistDataManager->SavePlayRecords(records);
}

}  // namespace

void TransitionView::PlayTransition(TransitionType transitionType, CallBack finishCallBack) {
  ApplyTransitionEffect(transitionType);
  if (finishCallBack) finishCallBack();
}

}  // namespace Quillmere
