#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/CallBack.h"
#include "foundation/VyrFillBar.h"
#include "foundation/VyrWord.h"
#include "model/PropertySet.h"

namespace Quillmere {

class QuizResultView;

// What one review quiz earned, handed to the result pop-up.
struct WordRecordQuizResult {
  int totalSourceWordsCount = 0;
  int healthGainTotal = 0;
  int manaGainTotal = 0;
  int correctWordsCount = 0;
  int wrongWordsCount = 0;
  int maxContinousHitCount = 0;
  std::vector<PropertySet> extraPropertySets;
};

// The floor review quiz on "ExploreCanvas", opened from the review pool over the words
// met on the floor: each question shows a word's explanation and three spellings. Every
// answer restores a little health or mana, runs of right answers earn permanent property
// rewards, and a wrong answer counts against the floor's own object of the word. Holds
// the player until its result pop-up closes.
class WordRecordQuizView : public engine::Component {
  ENGINE_COMPONENT(WordRecordQuizView)

 public:
  enum class QuizType { EnToCh = 0, ChToEn = 1 };

  static constexpr const char* kEnterQueryText = "本层共学习过<color=orange>{0}</color>个单词\n是否开始冥想？";
  static constexpr const char* kComboRequirementText = "连击奖励: 需连续答对{0}单词";
  static constexpr const char* kComboText = "连击 x {0}";

  engine::Handle<engine::GameObject> quizContainer;
  engine::Handle<engine::Button> pronounceButton;
  engine::Handle<engine::Text> questionSpellText;
  engine::Handle<engine::Text> questionExplainationText;
  engine::Handle<engine::Text> questionPhoneticSymbolText;
  engine::Handle<engine::Text> questionExampleSentenceText;
  std::vector<engine::Handle<engine::Text>> choiceTexts;
  std::vector<engine::Handle<engine::Button>> choiceButtons;
  engine::Handle<engine::GameObject> pronounceNotAvalableHintTextInExplain;
  engine::Handle<engine::RectTransform> rewardHintContainer;
  engine::Handle<engine::Text> comboRequirementText;
  engine::Handle<engine::Text> comboText;
  engine::Handle<engine::Outline> comboTextOutline;
  engine::Handle<VyrFillBar> learnProgressBar;
  engine::Handle<engine::Image> mask;
  engine::Handle<engine::Button> quitButton;
  engine::Handle<engine::GameObject> queryQuitHUD;
  engine::Handle<engine::Button> confirmQuitButton;
  engine::Handle<engine::Button> cancelQuitButton;
  engine::Handle<QuizResultView> quizResultHUD;
  engine::Handle<engine::GameObject> enterQueryHUD;
  engine::Handle<engine::Text> enterQueryText;
  engine::Handle<engine::Button> confirmEnterButton;
  engine::Handle<engine::Button> cancelEnterButton;
  engine::Handle<engine::GameObject> notEnoughWordsHUD;
  engine::Handle<engine::Button> confirmNotEnoughWordsButton;
  engine::Handle<engine::Image> generalRewardIcon;
  engine::Handle<engine::Text> generalRewardText;
  engine::Handle<engine::Image> extraRewardIcon;
  engine::Handle<engine::Text> extraRewardText;
  engine::Handle<engine::Image> singleGeneralRewardIcon;
  engine::Handle<engine::Text> singleGeneralRewardText;
  std::shared_ptr<engine::Sprite> healthSprite;
  std::shared_ptr<engine::Sprite> manaSprite;
  std::shared_ptr<engine::Sprite> attackSprite;
  std::shared_ptr<engine::Sprite> magicAttackSprite;
  std::shared_ptr<engine::Sprite> armorSprite;
  std::shared_ptr<engine::Sprite> magicResistSprite;
  std::shared_ptr<engine::Sprite> dodgeSprite;
  std::shared_ptr<engine::Sprite> critSprite;

  // The floor's word records at set-up, each word once.
  std::vector<VyrWord> sourceWords;
  int currentWordIndex = 0;
  int correctChoiceIndex = 0;
  int continousCorrectCount = 0;
  int extraRewardCalSeed = 0;
  QuizType currentQuizType = QuizType::ChToEn;
  int healthGainTotal = 0;
  int manaGainTotal = 0;
  int correctWordsCount = 0;
  int wrongWordsCount = 0;
  int maxContinousHitCount = 0;
  std::vector<PropertySet> extraPropertySets;
  CallBack enterQuizCallBack;

  void Awake() override;

  // enterQuizCallBack runs when the player starts the quiz. With fewer than three
  // different words only the not-enough-words panel opens.
  void SetUpwordRecordQuizView(const std::vector<VyrWord>& sourceWords, CallBack enterQuizCallBack);
  void OnConfirmEnterButtonClick();
  void OnCancelEnterButtonClick() { QuitQuizView(); }
  void OnConfirmNotEnoughWordsButtonClick() { QuitQuizView(); }
  void OnConfirmQuizResult() { QuitQuizView(); }
  void QuitQuizView();
  void OnChoiceMake(int index);
  void OnQuitButtonClick();
  void OnCancelQuitButtonClick();
  void OnConfirmQuitButtonClick();
  void OnPronounceButtonClick();

  // Right answers in a row that earn the next extra reward of the run: 5, 10, 20, 35, ...
  static int ExtraRewardPoint(int seed) { return 5 * seed * (seed + 1) / 2 + 5; }
  int nextExtraRewardPoint() const { return ExtraRewardPoint(extraRewardCalSeed); }
  bool CheckIsExtraRewardNum(int num) const { return num == nextExtraRewardPoint(); }
  // The choices of one question: the asked word at a random place, the others drawn from
  // the rest of the list. Empty when the list has fewer than count words.
  static std::vector<VyrWord> GetQuizWordArray(const std::vector<VyrWord>& sourceWords, int count, int questionWordIndex,
                                               int& questionWordIndexInOutArray);
  // One extra reward for a run of levelSeed right answers.
  static PropertySet GetRandomProperty(int levelSeed);
  // What one answer restores: 2 % of the maximum, rounded.
  static int GainOf(int maximum);

  void SetUpBasicUI();
  void SetUpQuiz(const std::vector<VyrWord>& words, int quizWordIndex);
  void SetUpQuizResultView();

  void Reflect(engine::FieldVisitor& f) override;

 private:
  void ResetRewardHint();
  void ShowExtraReward(const PropertySet& reward);
  void ShowNextOrResult();
  engine::Routine RewardHintShow();
  engine::Routine WaitAndShowRightOrWrong(CallBack callBack);
  engine::Text* ChoiceText(int index) const;
  // Counts a wrong answer against the floor's own object of the word.
  static void CountWrongAnswer(const VyrWord& word);
  void AnswerScripted();

  engine::RoutineHandle waitRoutine_;
  engine::RoutineHandle rewardHintRoutine_;
  bool answered_ = false;
  // Opened with scripted answers: every question answers itself, the result closes at once.
  bool scripted_ = false;
};

}  // namespace Quillmere
