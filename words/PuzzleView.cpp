/*
 * Runs a riddle with three shuffled answers and reports the outcome through one of two callbacks.
 * SetUpMonsterPuzzleView fills the panel, a button press reaches OnChoiceMake, and a routine then
 * closes the panel and runs the callback. answerIndex and answered_ carry the state between these
 * steps.
 */
#include "words/PuzzleView.h"

#include "engine/core/Random.h"
#include "foundation/CommonData.h"
#include "foundation/GameManager.h"
#include "model/Player.h"
#include "model/Puzzle.h"
#include "words/WordPanelCommon.h"
#include "words/WordPanelScript.h"

namespace Quillmere {

void PuzzleView::Reflect(engine::FieldVisitor& f) {
  f("lockIcon", lockIcon);
  f("lockSprite", lockSprite);
  f("unlockSprite", unlockSprite);
  f("puzzleText", puzzleText);
  f("choicesText", choicesText);
  f("choiceButtons", choiceButtons);
  f("puzzleMask", puzzleMask);
}

void PuzzleView::Awake() {
  // The buttons hold a handle that is tested on each press, so a press after the view is gone does
  // nothing.
  engine::Handle<PuzzleView> self(this);
  for (int i = 0; i < static_cast<int>(choiceButtons.size()); ++i)
    WordPanel::Bind(choiceButtons[i].Get(), [self, i] {
      if (self) self->OnChoiceMake(i);
    });
}

engine::Text* PuzzleView::ChoiceText(int index) const {
  return index >= 0 && index < static_cast<int>(choicesText.size()) ? choicesText[index].Get() : nullptr;
}

bool PuzzleView::SetUpMonsterPuzzleView(CallBack rightCallBack, CallBack wrongCallBack) {
  // Headless tests of the map events may script the answer.
  if (WordPanelScript::HasAnswer()) {
    // The panel stays closed on this path, and the callback has already run when true is returned.
    CallBack callBack = WordPanelScript::Next() ? rightCallBack : wrongCallBack;
    if (callBack) callBack();
    return true;
  }
  GameManager* gm = GameManager::Instance();
  Player* player = Player::mainPlayer();
  const Puzzle* puzzle =
      gm && gm->gameDataCenter && player ? gm->gameDataCenter->GetPuzzle(player->GetAnUnusedPuzzleId()) : nullptr;
  if (!puzzle) return false;

  answerRightCallBack = std::move(rightCallBack);
  answerWrongCallBack = std::move(wrongCallBack);
  answered_ = false;
  gameObject()->SetActive(true);
  if (lockIcon) lockIcon->SetSprite(lockSprite);
  if (puzzleMask) puzzleMask->SetEnabled(false);
  WordPanel::SetText(puzzleText.Get(), puzzle->question);

  answerIndex = engine::Random::Range(0, 3);
  // The two wrong answers take the other places in random order.
  const int first = (answerIndex + 1 + engine::Random::Range(0, 2)) % 3;
  // The three places 0, 1 and 2 add up to 3, so the last one is what remains. With answerIndex 1,
  // a draw of 0 gives first 2 and second 0; a draw of 1 gives first 0 and second 2.
  const int second = 3 - answerIndex - first;
  WordPanel::SetText(ChoiceText(answerIndex), puzzle->answer, engine::Color::white());
  WordPanel::SetText(ChoiceText(first), puzzle->confusion_1, engine::Color::white());
  WordPanel::SetText(ChoiceText(second), puzzle->confusion_2, engine::Color::white());
  return true;
}

void PuzzleView::OnChoiceMake(int index) {
  // answered_ stays set until the next set-up, so further presses during the one-second display
  // cannot start a second routine.
  if (answered_ || index < 0 || index > 2) return;
  answered_ = true;
  if (puzzleMask) puzzleMask->SetEnabled(true);
  const bool right = index == answerIndex;
  if (engine::Text* t = ChoiceText(index)) t->SetColor(right ? WordPanel::kRight : WordPanel::kWrong);
  if (right) {
    WordPanel::PlaySound(CommonData::lockOffAudioName);
    if (lockIcon) lockIcon->SetSprite(unlockSprite);
  } else {
    WordPanel::PlaySound(CommonData::wrongTintAudioName);
  }
  engine::StartRoutine(this, ShowRightOrWrongForAWhileAndQuit(right));
}

engine::Routine PuzzleView::ShowRightOrWrongForAWhileAndQuit(bool answerRight) {
  co_await engine::WaitForSeconds(1);
  // Copied out first because QuitPuzzleView empties both members. The callback runs last, so a
  // riddle it opens is not closed by this clean-up.
  CallBack callBack = answerRight ? answerRightCallBack : answerWrongCallBack;
  QuitPuzzleView();
  if (callBack) callBack();
}

void PuzzleView::QuitPuzzleView() {
  answerRightCallBack = nullptr;
  answerWrongCallBack = nullptr;
  gameObject()->SetActive(false);
}

}  // namespace Quillmere
