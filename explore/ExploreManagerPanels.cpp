// The driver's panels for map events and the answers that come back from them.
#include "battle/BattlePlayerController.h"
#include "explore/ExploreManager.h"
#include "explore/MapEvent.h"
#include "explore_ui/ExploreUICotroller.h"

namespace Quillmere {

void ExploreManager::ShowWordsChoosePlane(const std::vector<std::shared_ptr<VyrWord>>& wordsArray,
                                          const std::optional<std::string>& extraInfo) {
  MapWalkableEventsStopAction();
  if (!expUICtr) return;
  std::vector<VyrWord> copies;
  copies.reserve(wordsArray.size());
  for (const auto& w : wordsArray) copies.push_back(*w);
  expUICtr->SetUpWordHUD(copies, extraInfo);
}

// The letter fill is the one panel that leaves the walkers to the HUD's own stop.
void ExploreManager::ShowCharacterFillPlane(const VyrWord& word) {
  if (expUICtr) expUICtr->SetUpWordHUD(word);
}

bool ExploreManager::ShowPuzzleView(CallBack answerRightCallBack, CallBack answerWrongCallBack) {
  MapWalkableEventsStopAction();
  return expUICtr && expUICtr->SetUpPuzzleView(std::move(answerRightCallBack), std::move(answerWrongCallBack));
}

void ExploreManager::ShowBillboard(Billboard* bb) {
  MapWalkableEventsStopAction();
  if (expUICtr) expUICtr->SetUpBillboard(bb);
}

bool ExploreManager::NeedShowFullWordDetailWhenChooseWrong() {
  return currentEnteredMapEvent && currentEnteredMapEvent->IsFullWordNeedToShowWhenChooseWrong();
}

void ExploreManager::ChooseAnswerInWordHUD(bool isChooseCorrect) {
  if (currentEnteredMapEvent) {
    currentEnteredMapEvent->MapEventTriggered(isChooseCorrect, battlePlayerCtr.Get());
    return;
  }
  if (battlePlayerCtr) battlePlayerCtr->isInEvent = false;
}

// The letter fill reports only once every letter is right, so it is a success whatever
// the flag says.
void ExploreManager::ConfirmFillCharactersInWordHUD(bool isFillCorrect) {
  (void)isFillCorrect;
  if (currentEnteredMapEvent) currentEnteredMapEvent->MapEventTriggered(true, battlePlayerCtr.Get());
  MapWalkableEventsStartAction();
}

}  // namespace Quillmere
