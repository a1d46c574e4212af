/*
 * Runs a review quiz as a chain of callbacks and timed routines. Opening it filters the words and
 * asks for confirmation; starting it resets the run's counters and sets up the first question. An
 * answer updates streak, totals and colours, then a one-second routine brings the next question or
 * the result. The position in sourceWords, the streak and the reward step are shared by these
 * steps, so the order of their updates matters. Closing the result, cancelling the start or
 * lacking words all end in QuitQuizView, which releases the player.
 */
#include "words/WordRecordQuizView.h"

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "explore/ExploreManager.h"
#include "explore_ui/HudSupport.h"
#include "foundation/CommonData.h"
#include "foundation/Rounding.h"
#include "model/FormatText.h"
#include "model/Player.h"
#include "words/QuizResultView.h"
#include "words/WordPanelCommon.h"
#include "words/WordPanelScript.h"

namespace Quillmere {

namespace {
constexpr engine::Color kComboYellow{1, 0.92f, 0.016f, 1};
constexpr engine::Vector2 kRewardHintStart{0, 125};
constexpr float kRewardHintStop = 540;
constexpr float kRewardHintStep = 90;
}  // namespace

// Each key repeats its member's name, unusual spellings included. Only the panel's parts and
// sprites are listed; the state of a running quiz stays out.
void WordRecordQuizView::Reflect(engine::FieldVisitor& f) {
  f("quizContainer", quizContainer);
  f("pronounceButton", pronounceButton);
  f("questionSpellText", questionSpellText);
  f("questionExplainationText", questionExplainationText);
  f("questionPhoneticSymbolText", questionPhoneticSymbolText);
  f("questionExampleSentenceText", questionExampleSentenceText);
  f("choiceTexts", choiceTexts);
  f("choiceButtons", choiceButtons);
  f("pronounceNotAvalableHintTextInExplain", pronounceNotAvalableHintTextInExplain);
  f("rewardHintContainer", rewardHintContainer);
  f("comboRequirementText", comboRequirementText);
  f("comboText", comboText);
  f("comboTextOutline", comboTextOutline);
  f("learnProgressBar", learnProgressBar);
  f("mask", mask);
  f("quitButton", quitButton);
  f("queryQuitHUD", queryQuitHUD);
  f("confirmQuitButton", confirmQuitButton);
  f("cancelQuitButton", cancelQuitButton);
  f("quizResultHUD", quizResultHUD);
  f("enterQueryHUD", enterQueryHUD);
  f("enterQueryText", enterQueryText);
  f("confirmEnterButton", confirmEnterButton);
  f("cancelEnterButton", cancelEnterButton);
  f("notEnoughWordsHUD", notEnoughWordsHUD);
  f("confirmNotEnoughWordsButton", confirmNotEnoughWordsButton);
  f("generalRewardIcon", generalRewardIcon);
  f("generalRewardText", generalRewardText);
  f("extraRewardIcon", extraRewardIcon);
  f("extraRewardText", extraRewardText);
  f("singleGeneralRewardIcon", singleGeneralRewardIcon);
  f("singleGeneralRewardText", singleGeneralRewardText);
  f("healthSprite", healthSprite);
  f("manaSprite", manaSprite);
  f("attackSprite", attackSprite);
  f("magicAttackSprite", magicAttackSprite);
  f("armorSprite", armorSprite);
  f("magicResistSprite", magicResistSprite);
  f("dodgeSprite", dodgeSprite);
  f("critSprite", critSprite);
}

void WordRecordQuizView::Awake() {
  engine::Handle<WordRecordQuizView> self(this);
  BindButton(this, confirmEnterButton, &WordRecordQuizView::OnConfirmEnterButtonClick);
  BindButton(this, cancelEnterButton, &WordRecordQuizView::OnCancelEnterButtonClick);
  BindButton(this, confirmNotEnoughWordsButton, &WordRecordQuizView::OnConfirmNotEnoughWordsButtonClick);
  BindButton(this, quitButton, &WordRecordQuizView::OnQuitButtonClick);
  BindButton(this, confirmQuitButton, &WordRecordQuizView::OnConfirmQuitButtonClick);
  BindButton(this, cancelQuitButton, &WordRecordQuizView::OnCancelQuitButtonClick);
  BindButton(this, pronounceButton, &WordRecordQuizView::OnPronounceButtonClick);
  // The button's position i becomes the answer index, so choiceButtons and choiceTexts must be in
  // the same order. The lambda holds a handle and tests it, because a tap could come after the
  // view is gone.
  for (int i = 0; i < static_cast<int>(choiceButtons.size()); ++i)
    WordPanel::Bind(choiceButtons[i].Get(), [self, i] {
      if (self) self->OnChoiceMake(i);
    });
}

// Null for a place without a text object, which WordPanel::SetText accepts, so a panel with fewer
// texts than choices still works.
engine::Text* WordRecordQuizView::ChoiceText(int index) const {
  return index >= 0 && index < static_cast<int>(choiceTexts.size()) ? choiceTexts[index].Get() : nullptr;
}

void WordRecordQuizView::SetUpwordRecordQuizView(const std::vector<VyrWord>& words, CallBack enterCallBack) {
  gameObject()->SetActive(true);
  ResetRewardHint();
  // A repeated word would be asked twice and could stand twice among one question's choices.
  sourceWords.clear();
  std::set<int> ids;
  // The spelling is tested before the id is inserted, so an entry with no spelling does not use up
  // its id. With id 4 first blank and then spelled "cat", the second entry is kept.
  for (const VyrWord& w : words)
    if (!w.spell.empty() && ids.insert(w.wordId).second) sourceWords.push_back(w);
  if (quizContainer) quizContainer->SetActive(false);
  if (queryQuitHUD) queryQuitHUD->SetActive(false);
  const bool enough = sourceWords.size() >= 3;
  if (notEnoughWordsHUD) notEnoughWordsHUD->SetActive(!enough);
  if (enterQueryHUD) enterQueryHUD->SetActive(enough);
  // Read once at opening and kept for the whole quiz. If the queue runs dry halfway, the remaining
  // questions still answer themselves, and correctly, since Next gives true on an empty queue.
  scripted_ = WordPanelScript::HasAnswer();
  if (!enough) {
    // Nobody taps the button in a scripted run, so the panel closes itself here and releases the
    // player.
    if (scripted_) QuitQuizView();
    return;
  }
  WordPanel::SetText(enterQueryText.Get(), FormatText(kEnterQueryText, static_cast<int>(sourceWords.size())));
  enterQuizCallBack = std::move(enterCallBack);
  // Headless tests of the map events may script the answers: the quiz starts at once.
  if (scripted_) OnConfirmEnterButtonClick();
}

void WordRecordQuizView::OnConfirmEnterButtonClick() {
  if (enterQueryHUD) enterQueryHUD->SetActive(false);
  if (notEnoughWordsHUD) notEnoughWordsHUD->SetActive(false);
  // A copy is called, so the call does not depend on the member staying unchanged during
  // SetUpBasicUI. In a scripted run the first question has already been answered when the callback
  // runs.
  CallBack callBack = enterQuizCallBack;
  SetUpBasicUI();
  if (callBack) callBack();
}

// The common exit of the quiz. A path that hid the panel without it would leave isInEvent as it
// was and the walkers not restarted.
void WordRecordQuizView::QuitQuizView() {
  gameObject()->SetActive(false);
  WordPanel::SetPlayerInEvent(false);
  WordPanel::StartWalkers();
}

// Clears the previous run before anything is shown: the combo text reads the reward step, which
// must be 0 to announce 5, and a scripted quiz answers its first question inside SetUpQuiz, so a
// later reset would wipe that answer.
void WordRecordQuizView::SetUpBasicUI() {
  currentWordIndex = 0;
  continousCorrectCount = 0;
  extraRewardCalSeed = 0;
  healthGainTotal = manaGainTotal = correctWordsCount = wrongWordsCount = maxContinousHitCount = 0;
  extraPropertySets.clear();
  WordPanel::SetText(comboRequirementText.Get(), FormatText(kComboRequirementText, nextExtraRewardPoint()));
  WordPanel::SetText(comboText.Get(), "");
  if (mask) mask->SetEnabled(false);
  if (quizContainer) quizContainer->SetActive(true);
  if (pronounceNotAvalableHintTextInExplain) pronounceNotAvalableHintTextInExplain->SetActive(!WordPanel::DeviceOnline());
  std::vector<VyrWord> words = GetQuizWordArray(sourceWords, 3, 0, correctChoiceIndex);
  if (learnProgressBar) learnProgressBar->InitVyrFillBar(static_cast<int>(sourceWords.size()), 0);
  if (words.empty()) {
    SetUpQuizResultView();
    return;
  }
  SetUpQuiz(words, correctChoiceIndex);
}

// Draws without replacement, so no list entry fills two places. With five words, count 3 and
// question 1, the asked word may land at place 2; places 0 and 1 are then filled from entries 0,
// 2, 3 and 4. The size check guarantees at least count - 1 other entries, so the loop cannot run
// out of them. On bad input the out index is 0 and the result is empty.
std::vector<VyrWord> WordRecordQuizView::GetQuizWordArray(const std::vector<VyrWord>& source, int count,
                                                          int questionWordIndex, int& questionWordIndexInOutArray) {
  questionWordIndexInOutArray = 0;
  const int size = static_cast<int>(source.size());
  if (count <= 0 || size < count || questionWordIndex < 0 || questionWordIndex >= size) return {};
  std::vector<VyrWord> out(count);
  const int asked = engine::Random::Range(0, count);
  out[asked] = source[questionWordIndex];
  questionWordIndexInOutArray = asked;
  std::vector<int> others;
  for (int i = 0; i < size; ++i)
    if (i != questionWordIndex) others.push_back(i);
  std::vector<int> places;
  for (int i = 0; i < count; ++i)
    if (i != asked) places.push_back(i);
  while (!places.empty()) {
    const int p = engine::Random::Range(0, static_cast<int>(places.size()));
    const int o = engine::Random::Range(0, static_cast<int>(others.size()));
    out[places[p]] = source[others[o]];
    places.erase(places.begin() + p);
    others.erase(others.begin() + o);
  }
  return out;
}

void WordRecordQuizView::SetUpQuiz(const std::vector<VyrWord>& words, int quizWordIndex) {
  currentQuizType = QuizType::ChToEn;
  // Reopens the question for one answer; until this runs, OnChoiceMake ignores further taps.
  answered_ = false;
  if (pronounceButton) pronounceButton->gameObject()->SetActive(false);
  // The question shows only the explanation, as the spelling would give the answer away. Blanking
  // also removes text left in these fields.
  WordPanel::SetText(questionSpellText.Get(), "");
  WordPanel::SetText(questionPhoneticSymbolText.Get(), "");
  WordPanel::SetText(questionExampleSentenceText.Get(), "");
  if (quizWordIndex >= 0 && quizWordIndex < static_cast<int>(words.size()))
    WordPanel::SetText(questionExplainationText.Get(), words[quizWordIndex].explaination);
  // Setting the colour with the text wipes the green and red left by the previous answer.
  for (int i = 0; i < static_cast<int>(words.size()); ++i)
    WordPanel::SetText(ChoiceText(i), words[i].spell, CommonData::darkYellowTextColor);
  if (mask) mask->SetEnabled(false);
  if (scripted_) AnswerScripted();
}

// A wrong answer takes the place after the right one, wrapping round: with the right one at 2, (2
// + 1) % 3 picks 0. This relies on questions having three choices.
void WordRecordQuizView::AnswerScripted() {
  OnChoiceMake(WordPanelScript::Next() ? correctChoiceIndex : (correctChoiceIndex + 1) % 3);
}

// A maximum of 130 gives 2.6, so 3; a maximum of 20 gives 0.4, so nothing.
int WordRecordQuizView::GainOf(int maximum) { return RoundToInt(static_cast<float>(maximum) * 0.02f); }

// The size v grows by one for every ten answers in the run: runs of 5 and 10 give 1, 20 gives 2
// and 35 gives 4. Attack and magic attack have a 25 % chance each, armor and magic resist 20 %
// each, dodge and crit 5 % each. The last two are fractions, so a run of 35 gives 4 / 200 = 0.02.
PropertySet WordRecordQuizView::GetRandomProperty(int levelSeed) {
  const int v = (levelSeed - 1) / 10 + 1;
  const int r = engine::Random::Range(0, 100);
  if (r < 25) return {PropertyType::Attack, static_cast<float>(v)};
  if (r < 50) return {PropertyType::MagicAttack, static_cast<float>(v)};
  if (r < 70) return {PropertyType::Armor, static_cast<float>(v)};
  if (r < 90) return {PropertyType::MagicResist, static_cast<float>(v)};
  if (r < 95) return {PropertyType::Dodge, static_cast<float>(v) / 200};
  return {PropertyType::Crit, static_cast<float>(v) / 200};
}

void WordRecordQuizView::CountWrongAnswer(const VyrWord& asked) {
  std::shared_ptr<VyrWord> word = WordPanel::FloorWord(asked);
  ExploreManager* em = ExploreManager::Instance();
  auto holds = [&word](const std::vector<std::shared_ptr<VyrWord>>& list) {
    return std::any_of(list.begin(), list.end(), [&word](const auto& w) { return w && w->wordId == word->wordId; });
  };
  // Looked up before Record is called below, and before the word's counters change. The player's
  // totals rise only for a word in neither floor list and with both counters at zero, so one
  // already counted is not counted again.
  const bool recorded = em && (holds(em->correctWordList) || holds(em->wrongWordList));
  if (!recorded && word->learnedTimes == 0 && word->ungraspTimes == 0)
    if (Player* player = Player::mainPlayer()) player->totalLearnedWordCount++, player->totalUngraspWordCount++;
  word->isFamiliar = false;
  word->learnedTimes++;
  word->ungraspTimes = word->learnedTimes;
  WordPanel::Record(word, false);
}

void WordRecordQuizView::OnChoiceMake(int index) {
  // The flag rejects a second tap during the one-second wait, even when the panel has no mask. The
  // last test rejects taps after the final word.
  if (answered_ || index < 0 || index > 2 || currentWordIndex >= static_cast<int>(sourceWords.size())) return;
  answered_ = true;
  // Taken before the index moves on. From the increment below, currentWordIndex is the number of
  // words answered, which the progress bar shows and ShowNextOrResult compares with the list size.
  const VyrWord asked = sourceWords[currentWordIndex];
  WordPanel::Pronounce(asked);
  currentWordIndex++;
  if (mask) mask->SetEnabled(true);
  if (learnProgressBar) {
    learnProgressBar->SetMaxValue(static_cast<int>(sourceWords.size()));
    learnProgressBar->SetValue(currentWordIndex);
  }

  Player* player = Player::mainPlayer();
  // Health or mana is picked with even odds, for wrong answers as well as right ones. The gain is
  // only added to the quiz's total here, and is 0 without a player.
  const bool health = engine::Random::Range(0, 2) == 0;
  const int gain = player ? GainOf(health ? player->maxHealth() : player->maxMana()) : 0;
  (health ? healthGainTotal : manaGainTotal) += gain;
  for (auto* icon : {generalRewardIcon.Get(), singleGeneralRewardIcon.Get()})
    if (icon) icon->SetSprite(health ? healthSprite : manaSprite);
  WordPanel::SetText(generalRewardText.Get(), FormatText("+{0}", gain));
  WordPanel::SetText(singleGeneralRewardText.Get(), FormatText("+{0}", gain));

  const bool right = index == correctChoiceIndex;
  if (right) {
    WordPanel::PlaySound(CommonData::correctTintAudioName);
    if (engine::Text* t = ChoiceText(index)) t->SetColor(WordPanel::kRight);
    continousCorrectCount++;
    correctWordsCount++;
    maxContinousHitCount = std::max(maxContinousHitCount, continousCorrectCount);
    const bool rewardPoint = CheckIsExtraRewardNum(continousCorrectCount);
    const engine::Color comboColor = rewardPoint ? WordPanel::kRight : kComboYellow;
    WordPanel::SetText(comboText.Get(), FormatText(kComboText, continousCorrectCount), comboColor);
    if (comboTextOutline) comboTextOutline->SetEffectColor(comboColor);
    // A hint lasts over a second, longer than the wait between questions, so a quick right answer
    // can meet the previous one still moving. Stopping it keeps two routines from moving the same
    // container.
    if (rewardHintRoutine_) engine::StopRoutine(rewardHintRoutine_);
    rewardHintRoutine_ = engine::StartRoutine(this, RewardHintShow());
  } else {
    WordPanel::PlaySound(CommonData::wrongTintAudioName);
    wrongWordsCount++;
    if (engine::Text* t = ChoiceText(correctChoiceIndex)) t->SetColor(WordPanel::kRight);
    if (engine::Text* t = ChoiceText(index)) t->SetColor(WordPanel::kWrong);
    // Streak and reward step fall back together, so the next extra reward again needs 5 right
    // answers in a row.
    continousCorrectCount = 0;
    extraRewardCalSeed = 0;
    CountWrongAnswer(asked);
  }

  // Tested while the step still belongs to this run: at 5 right answers with step 0 it matches,
  // then the step becomes 1 and the next target is 10. Raising the step first would compare 5 with
  // 10 and miss the reward.
  const bool extra = right && CheckIsExtraRewardNum(continousCorrectCount);
  if (extra) {
    extraRewardCalSeed++;
    PropertySet reward = GetRandomProperty(continousCorrectCount);
    ShowExtraReward(reward);
    extraPropertySets.push_back(reward);
  }
  // With an extra reward the general and extra pairs are shown side by side, otherwise the single
  // pair alone. Both general icons and texts were filled above, so either layout shows the same
  // gain.
  for (auto* go : {generalRewardIcon ? generalRewardIcon->gameObject() : nullptr,
                   generalRewardText ? generalRewardText->gameObject() : nullptr,
                   extraRewardIcon ? extraRewardIcon->gameObject() : nullptr,
                   extraRewardText ? extraRewardText->gameObject() : nullptr})
    if (go) go->SetActive(extra);
  for (auto* go : {singleGeneralRewardIcon ? singleGeneralRewardIcon->gameObject() : nullptr,
                   singleGeneralRewardText ? singleGeneralRewardText->gameObject() : nullptr})
    if (go) go->SetActive(!extra);
  ShowNextOrResult();
}

void WordRecordQuizView::ShowExtraReward(const PropertySet& reward) {
  std::shared_ptr<engine::Sprite> sprite;
  std::string text = FormatText("+{0}", RoundToInt(reward.value));
  switch (reward.type) {
    case PropertyType::Attack: sprite = attackSprite; break;
    case PropertyType::MagicAttack: sprite = magicAttackSprite; break;
    case PropertyType::Armor: sprite = armorSprite; break;
    case PropertyType::MagicResist: sprite = magicResistSprite; break;
    // These values are fractions: 0.005 would round to +0 as a whole number, so the text is
    // replaced by a percentage.
    case PropertyType::Dodge:
    case PropertyType::Crit:
      sprite = reward.type == PropertyType::Dodge ? dodgeSprite : critSprite;
      text = FormatText("+{0}%", QuizResultView::PercentText(reward.value));
      break;
    default: break;
  }
  if (extraRewardIcon) extraRewardIcon->SetSprite(sprite);
  WordPanel::SetText(extraRewardText.Get(), text);
}

// Prepares the follow-up and delays it by a second, so the coloured answer can be seen. The combo
// target is refreshed here, after OnChoiceMake has settled the reward step.
void WordRecordQuizView::ShowNextOrResult() {
  engine::Handle<WordRecordQuizView> self(this);
  CallBack next;
  if (currentWordIndex < static_cast<int>(sourceWords.size())) {
    WordPanel::SetText(comboRequirementText.Get(), FormatText(kComboRequirementText, nextExtraRewardPoint()));
    next = [self] {
      if (!self) return;
      std::vector<VyrWord> words = GetQuizWordArray(self->sourceWords, 3, self->currentWordIndex, self->correctChoiceIndex);
      if (words.empty()) self->SetUpQuizResultView();
      else self->SetUpQuiz(words, self->correctChoiceIndex);
    };
  } else {
    next = [self] {
      if (self) self->SetUpQuizResultView();
    };
  }
  if (waitRoutine_) engine::StopRoutine(waitRoutine_);
  waitRoutine_ = engine::StartRoutine(this, WaitAndShowRightOrWrong(std::move(next)));
}

engine::Routine WordRecordQuizView::WaitAndShowRightOrWrong(CallBack callBack) {
  co_await engine::WaitForSeconds(1);
  if (callBack) callBack();
}

void WordRecordQuizView::ResetRewardHint() {
  if (rewardHintContainer) rewardHintContainer->SetAnchoredPosition(kRewardHintStart);
}

// Slides the hint from x 0 to 540 in six frames of 90, holds it for a second and slides it back in
// six more; y stays at 125. The clamp matters only if the step no longer divides the distance.
engine::Routine WordRecordQuizView::RewardHintShow() {
  ResetRewardHint();
  engine::RectTransform* hint = rewardHintContainer.Get();
  if (!hint) co_return;
  engine::Vector2 at = kRewardHintStart;
  while (at.x < kRewardHintStop) {
    at.x += kRewardHintStep;
    if (at.x > kRewardHintStop) at.x = kRewardHintStop;
    hint->SetAnchoredPosition(at);
    co_await engine::NextFrame();
  }
  at.x = kRewardHintStop;
  hint->SetAnchoredPosition(at);
  co_await engine::WaitForSeconds(1);
  while (at.x > 0) {
    at.x -= kRewardHintStep;
    hint->SetAnchoredPosition(at);
    co_await engine::NextFrame();
  }
  ResetRewardHint();
}

void WordRecordQuizView::OnQuitButtonClick() {
  if (queryQuitHUD) queryQuitHUD->SetActive(true);
}

void WordRecordQuizView::OnCancelQuitButtonClick() {
  if (queryQuitHUD) queryQuitHUD->SetActive(false);
}

// Leaving early still goes through the result, so what was earned so far is handed over.
void WordRecordQuizView::OnConfirmQuitButtonClick() {
  if (queryQuitHUD) queryQuitHUD->SetActive(false);
  SetUpQuizResultView();
}

void WordRecordQuizView::OnPronounceButtonClick() {
  if (currentQuizType == QuizType::EnToCh && currentWordIndex < static_cast<int>(sourceWords.size()))
    WordPanel::Pronounce(sourceWords[currentWordIndex]);
  else
    WordPanel::PlaySound(CommonData::wrongTintAudioName);
}

void WordRecordQuizView::SetUpQuizResultView() {
  // If the quit is confirmed during the wait after an answer, the pending callback would otherwise
  // open another question behind the result.
  if (waitRoutine_) engine::StopRoutine(waitRoutine_);
  if (rewardHintRoutine_) engine::StopRoutine(rewardHintRoutine_);
  ResetRewardHint();
  if (quizContainer) quizContainer->SetActive(false);
  if (mask) mask->SetEnabled(false);
  // The values are matched to the struct by position, and the first six are all int, so a swapped
  // pair would still compile. The first is the whole list: leaving after 4 of 10 words reports 10,
  // with right and wrong adding up to 4.
  WordRecordQuizResult result{static_cast<int>(sourceWords.size()), healthGainTotal, manaGainTotal, correctWordsCount,
                              wrongWordsCount, maxContinousHitCount, extraPropertySets};
  engine::Handle<WordRecordQuizView> self(this);
  CallBack confirm = [self] {
    if (self) self->OnConfirmQuizResult();
  };
  // Without a result pop-up nothing could confirm, so the quiz closes directly and the player is
  // released.
  if (!quizResultHUD) {
    confirm();
    return;
  }
  quizResultHUD->SetUpQuizResultView(result, confirm);
  // A scripted quiz closes its result at once.
  if (scripted_) quizResultHUD->OnConfirmQuizResultButtonClick();
}

}  // namespace Quillmere
