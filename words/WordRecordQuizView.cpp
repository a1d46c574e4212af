#include "words/WordRecordQuizView.h"

#include "battle/BattlePlayerController.h"
#include "explore/ExploreManager.h"

namespace Quillmere {

void WordRecordQuizView::SetUpwordRecordQuizView(const std::vector<VyrWord>& sourceWords, CallBack enterQuizCallBack) {
  (void)sourceWords;
  (void)enterQuizCallBack;
  ExploreManager* em = ExploreManager::Instance();
  if (!em) return;
  if (em->battlePlayerCtr) em->battlePlayerCtr->isInEvent = false;
  em->MapWalkableEventsStartAction();
}

}  // namespace Quillmere
