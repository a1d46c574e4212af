/*
 * Runs two word challenges on one panel: picking a meaning out of three and filling in blanked
 * letters. Each setup resolves the word through FloorWord, shows its plane and then waits for
 * input. A choice is counted at once and a fill ends when all letters match; both then wait a
 * second, close the panel and report to the stored handler. Only the choice changes the learning
 * counters. questionWord is the shared state: it must stay set until QuitWordHUD has reported it,
 * and InitWordHUD must supply the handlers before they can be told anything.
 */
#include "words/WordHUD.h"

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "foundation/CommonData.h"
#include "model/Player.h"
#include "words/FillAndCodeCell.h"
#include "words/LearningInfo.h"
#include "words/WordPanelCommon.h"
#include "words/WordPanelScript.h"

namespace Quillmere {

void WordHUD::Reflect(engine::FieldVisitor& f) {
  f("explainationSelectPlane", explainationSelectPlane);
  f("characterFillPlane", characterFillPlane);
  f("questionForExplainSelect", questionForExplainSelect);
  f("phoneticSymbolForExplainSelect", phoneticSymbolForExplainSelect);
  f("exampleSentenceText", exampleSentenceText);
  f("choiceTexts", choiceTexts);
  f("choiceButtons", choiceButtons);
  f("extraInfoBackground", extraInfoBackground);
  f("extraInfoText", extraInfoText);
  f("pronounceNotAvalableHintTextInExplain", pronounceNotAvalableHintTextInExplain);
  f("questionForCharacterFill", questionForCharacterFill);
  f("phoneticSymbolForCharacterFill", phoneticSymbolForCharacterFill);
  f("pronounceNotAvalableHintTextInFill", pronounceNotAvalableHintTextInFill);
  f("fillAndCodeModel", fillAndCodeModel);
  f("characterToFillCellPool", characterToFillCellPool);
  f("characterToFillCellContainer", characterToFillCellContainer);
  f("lockStatusIcon", lockStatusIcon);
  f("lockSprite", lockSprite);
  f("unlockSprite", unlockSprite);
  f("mask", mask);
  f("pronounceButtons", pronounceButtons);
  f("backgroundButton", backgroundButton);
}

void WordHUD::Awake() {
  engine::Handle<WordHUD> self(this);
  // Each button captures its own slot number, which is later compared with answerIndex, so buttons
  // and choiceTexts must be in the same order.
  for (int i = 0; i < static_cast<int>(choiceButtons.size()); ++i)
    WordPanel::Bind(choiceButtons[i].Get(), [self, i] {
      if (self) self->OnMakeExplainationChoice(i);
    });
  for (auto& b : pronounceButtons)
    WordPanel::Bind(b.Get(), [self] {
      if (self) self->OnPronunceButtonClick();
    });
  WordPanel::Bind(backgroundButton.Get(), [self] {
    if (self) self->OnBackgroundClicked();
  });
}

void WordHUD::InitWordHUD(bool quitWhenClick, CallBackWithWord quit, ChooseCallBack explainationChoose,
                          ChooseCallBack characterFillConfirm) {
  quitWhenClickBackground = quitWhenClick;
  quitCallBack = std::move(quit);
  explainationChooseCallBack = std::move(explainationChoose);
  characterFillConfirmCallBack = std::move(characterFillConfirm);
}

// Four tenths of the letters, rounded down but at least one: 8 letters give 3 blanks, 2 letters
// give 0.8 and so 1. For any length from 1 up the result never exceeds the length, which the
// search for distinct positions relies on.
int WordHUD::BlankCount(int wordLength) {
  int count = static_cast<int>(static_cast<float>(wordLength) * 0.4f);
  return std::max(count, 1);
}

// For a setup that refuses its input: no panel opens, so no later close could let the player and
// the walkers go.
void WordHUD::Release() {
  WordPanel::SetPlayerInEvent(false);
  WordPanel::StartWalkers();
}

void WordHUD::EnableClick() {
  if (mask) mask->SetEnabled(false);
}

void WordHUD::DisableClick() {
  if (mask) mask->SetEnabled(true);
}

// Shows one plane and hides the other, and lifts the mask that the previous challenge left on when
// it was answered.
void WordHUD::ShowPlane(bool choice) {
  gameObject()->SetActive(true);
  if (explainationSelectPlane) explainationSelectPlane->SetActive(choice);
  if (characterFillPlane) characterFillPlane->SetActive(!choice);
  EnableClick();
}

// Draws until it hits an unused slot, so at least one must be free or the loop never ends. The
// setup frees all three and draws exactly three times.
int WordHUD::DrawFreeSlot() {
  int slot = engine::Random::Range(0, 3);
  while (!validArray[slot]) slot = engine::Random::Range(0, 3);
  validArray[slot] = false;
  return slot;
}

void WordHUD::SetUpWordHUDAndShow(const std::vector<VyrWord>& wordsArray, const std::optional<std::string>& extraInfo) {
  // Three different words or none: a choice with a repeated word has two right answers.
  std::set<int> ids;
  // Counts distinct ids among the first three words: ids 7, 7, 9 give two, and the challenge is
  // refused. Fewer than three words fail the same test.
  for (size_t i = 0; i < wordsArray.size() && i < 3; ++i) ids.insert(wordsArray[i].wordId);
  if (ids.size() < 3) {
    Release();
    return;
  }
  hasMakeChoice = false;
  if (pronounceNotAvalableHintTextInExplain) pronounceNotAvalableHintTextInExplain->SetActive(!WordPanel::DeviceOnline());
  if (pronounceNotAvalableHintTextInFill) pronounceNotAvalableHintTextInFill->SetActive(false);
  ShowPlane(true);
  canQuitWhenClickBackground = true;

  // CountAnswer later writes its counters through this pointer, so they land on the floor's object
  // and not on the caller's list.
  questionWord = WordPanel::FloorWord(wordsArray[0]);
  WordPanel::SetText(questionForExplainSelect.Get(), questionWord->spell);
  WordPanel::SetText(phoneticSymbolForExplainSelect.Get(), questionWord->phoneticSymbol);
  WordPanel::SetText(exampleSentenceText.Get(), questionWord->sentenceEN);

  validArray = {true, true, true};
  // The right meaning draws first and its slot is kept. If it gets slot 2, the other two meanings
  // share slots 0 and 1 in random order.
  answerIndex = DrawFreeSlot();
  auto setChoice = [this](int slot, const std::string& text) {
    if (slot < static_cast<int>(choiceTexts.size()))
      WordPanel::SetText(choiceTexts[slot].Get(), text, CommonData::darkYellowTextColor);
  };
  setChoice(answerIndex, questionWord->explaination);
  setChoice(DrawFreeSlot(), wordsArray[1].explaination);
  setChoice(DrawFreeSlot(), wordsArray[2].explaination);

  if (extraInfoBackground) extraInfoBackground->SetActive(extraInfo.has_value());
  if (extraInfoText) {
    extraInfoText->gameObject()->SetActive(extraInfo.has_value());
    extraInfoText->SetText(extraInfo.value_or(""));
  }
  // From here a background tap cannot close the choice; it has to be answered.
  canQuitWhenClickBackground = false;

  // A scripted answer closes the panel inside this call, so nothing after it may rely on
  // questionWord.
  if (WordPanelScript::HasAnswer()) {
    AnswerScripted(true, WordPanelScript::Next());
    return;
  }
  if (WordPanel::AutoPronounce()) OnPronunceButtonClick();
}

// Needs questionWord set. Every answer adds to the exploration's tally, while the lifetime totals
// grow only on a word's first answer.
void WordHUD::CountAnswer(bool right) {
  VyrWord& word = *questionWord;
  Player* player = Player::mainPlayer();
  // Read before the counters change below; both branches raise learnedTimes, so a word is new only
  // once.
  const bool firstAnswer = word.ungraspTimes == 0 && word.learnedTimes == 0;
  int* streak = nullptr;
  int* maxStreak = nullptr;
  if (player) {
    switch (LearningInfo::Instance()->currentWordType()) {
      case WordType::Simple:
        streak = &player->simpleWordContinuousRightRecord, maxStreak = &player->maxSimpleWordContinuousRightRecord;
        break;
      case WordType::Medium:
        streak = &player->mediumWordContinuousRightRecord, maxStreak = &player->maxMediumWordContinuousRightRecord;
        break;
      case WordType::Master:
        streak = &player->masterWordContinuousRightRecord, maxStreak = &player->maxMasterWordContinuousRightRecord;
        break;
    }
    player->learnedWordsCountInCurrentExplore++;
  }
  if (right) {
    if (player) player->correctWordsCountInCurrentExplore++;
    if (firstAnswer) {
      word.isFamiliar = true;
      if (player) player->totalLearnedWordCount++;
    }
    // The best streak follows only when passed: a streak of 4 with a best of 4 makes both 5, while
    // a best of 9 stays.
    if (streak && ++*streak > *maxStreak) *maxStreak = *streak;
    word.learnedTimes++;
  } else {
    if (firstAnswer) {
      word.isFamiliar = false;
      if (player) player->totalLearnedWordCount++, player->totalUngraspWordCount++;
    }
    if (streak) *streak = 0;
    word.learnedTimes++;
    word.ungraspTimes = word.learnedTimes;
  }
  WordPanel::Record(questionWord, right);
}

void WordHUD::OnMakeExplainationChoice(int index) {
  // Colours stay on show for a second, and hasMakeChoice keeps a further tap in that time from
  // counting the word twice.
  if (hasMakeChoice || !questionWord || index < 0 || index > 2) return;
  hasMakeChoice = true;
  canQuitWhenClickBackground = false;
  const bool right = index == answerIndex;
  auto textAt = [this](int slot) { return slot < static_cast<int>(choiceTexts.size()) ? choiceTexts[slot].Get() : nullptr; };
  if (right) {
    if (engine::Text* t = textAt(index)) t->SetColor(WordPanel::kRight);
  } else {
    if (engine::Text* t = textAt(index)) t->SetColor(WordPanel::kWrong);
    // After a wrong pick the right meaning is coloured as well, so the player sees the answer.
    if (engine::Text* t = textAt(answerIndex)) t->SetColor(WordPanel::kRight);
  }
  // The routine waits a second before it closes the panel, so CountAnswer below still finds
  // questionWord set.
  engine::StartRoutine(this, ShowChooseResult(right));
  WordPanel::PlaySound(right ? CommonData::correctTintAudioName : CommonData::wrongTintAudioName);
  CountAnswer(right);
  DisableClick();
}

engine::Routine WordHUD::ShowChooseResult(bool right) {
  co_await engine::WaitForSeconds(1);
  ChooseCallBack callBack = explainationChooseCallBack;
  // The panel closes before the handler runs. A handler that opens the next challenge would
  // otherwise have it wiped by this close.
  QuitWordHUD();
  if (callBack) callBack(right);
}

// Takes the place of the tap and the one-second wait but ends in the same order. As in normal
// play, only a choice is counted.
void WordHUD::AnswerScripted(bool choice, bool right) {
  if (choice) {
    hasMakeChoice = true;
    CountAnswer(right);
  }
  ChooseCallBack callBack = choice ? explainationChooseCallBack : characterFillConfirmCallBack;
  QuitWordHUD();
  if (callBack) callBack(right);
}

void WordHUD::SetUpWordHUDAndShow(const VyrWord& word) {
  if (word.spell.empty()) {
    Release();
    return;
  }
  questionWord = WordPanel::FloorWord(word);
  if (pronounceNotAvalableHintTextInFill) pronounceNotAvalableHintTextInFill->SetActive(!WordPanel::DeviceOnline());
  if (pronounceNotAvalableHintTextInExplain) pronounceNotAvalableHintTextInExplain->SetActive(false);
  ShowPlane(false);
  canQuitWhenClickBackground = true;

  const std::string& spell = questionWord->spell;
  realCharacters.assign(spell.begin(), spell.end());
  answerCharacters = realCharacters;
  const int length = static_cast<int>(realCharacters.size());
  recordList.clear();
  // Picks distinct positions to blank. "apple" has 5 letters and so 2 blanks; positions 1 and 4
  // turn it into "a?pl?".
  for (int n = 0, blanks = BlankCount(length); n < blanks; ++n) {
    int position = engine::Random::Range(0, length);
    while (std::find(recordList.begin(), recordList.end(), position) != recordList.end())
      position = engine::Random::Range(0, length);
    recordList.push_back(position);
    answerCharacters[position] = '?';
  }

  WordPanel::SetText(questionForCharacterFill.Get(), questionWord->explaination);
  WordPanel::SetText(phoneticSymbolForCharacterFill.Get(), questionWord->phoneticSymbol);
  if (lockStatusIcon) lockStatusIcon->SetSprite(lockSprite);

  fillAndCodeCells.clear();
  engine::Handle<WordHUD> self(this);
  for (int i = 0; i < length; ++i) {
    if (!characterToFillCellPool || !fillAndCodeModel) break;
    FillAndCodeCell* cell =
        characterToFillCellPool->GetInstance<FillAndCodeCell>(fillAndCodeModel.Get(), characterToFillCellContainer.Get());
    if (!cell) break;
    cell->gameObject()->SetActive(true);
    // The cell returns the letter it starts with, and that replaces the '?' here, so
    // answerCharacters matches the cells from the start.
    answerCharacters[i] = cell->SetUpFillAndCodeCell(
        i, answerCharacters[i], realCharacters[i],
        [self](int index, char c) {
          if (self) self->CharacterChange(index, c);
        },
        [self](int index) {
          if (self) self->CharacterClick(index);
        });
    fillAndCodeCells.push_back(cell);
  }
  if (WordPanelScript::HasAnswer()) AnswerScripted(false, WordPanelScript::Next());
}

// Opening one cell closes the code buttons of the others. isFoldout is true while a cell's buttons
// are hidden, so cells already closed are skipped.
void WordHUD::CharacterClick(int characterCellIndex) {
  for (auto& cell : fillAndCodeCells)
    if (cell && cell->cellIndex != characterCellIndex && !cell->isFoldout) {
      cell->HideCodeButtons();
      cell->isFoldout = true;
    }
}

// Stores the new letter and compares the whole word, so the order of filling does not matter. For
// "a?pl?", 'p' at 1 still leaves a difference; 'e' at 4 then completes it. Wrong letters cost
// nothing and are not recorded.
void WordHUD::CharacterChange(int characterCellIndex, char changeTo) {
  if (!questionWord || characterCellIndex < 0 || characterCellIndex >= static_cast<int>(answerCharacters.size())) return;
  answerCharacters[characterCellIndex] = changeTo;
  if (answerCharacters != realCharacters) return;
  // Blocks input for the second before closing, so the finished word cannot be changed or
  // dismissed by a background tap.
  DisableClick();
  canQuitWhenClickBackground = false;
  if (lockStatusIcon) lockStatusIcon->SetSprite(unlockSprite);
  WordPanel::PlaySound(CommonData::lockOffAudioName);
  engine::StartRoutine(this, FillCompleted());
  WordPanel::PronounceWhenOnline(*questionWord);
}

// Reports true without exception, since a fill has no losing end; closing first leaves the handler
// free to open another challenge.
engine::Routine WordHUD::FillCompleted() {
  co_await engine::WaitForSeconds(1);
  ChooseCallBack callBack = characterFillConfirmCallBack;
  QuitWordHUD();
  if (callBack) callBack(true);
}

void WordHUD::OnPronunceButtonClick() {
  if (questionWord) WordPanel::PronounceWhenOnline(*questionWord);
}

void WordHUD::OnBackgroundClicked() {
  if (!quitWhenClickBackground || !canQuitWhenClickBackground) return;
  WordPanel::SetPlayerInEvent(false);
  // Cleared first so that QuitWordHUD skips quitCallBack. This path is open only to an unsolved
  // letter fill, and only if InitWordHUD allowed it.
  questionWord.reset();
  QuitWordHUD();
}

void WordHUD::QuitWordHUD() {
  // A close without a word (the background tap) has nothing to report.
  if (quitCallBack && questionWord) quitCallBack(*questionWord);
  if (characterToFillCellPool && characterToFillCellContainer)
    characterToFillCellPool->AddChildInstancesToPool(characterToFillCellContainer.Get());
  fillAndCodeCells.clear();
  questionWord.reset();
  recordList.clear();
  gameObject()->SetActive(false);
}

}  // namespace Quillmere
