/*
 * Checks the floor review quiz in three ways: its reward, gain and percentage formulas called
 * directly, whole quizzes played by taps, and the result view fed a hand-made result. A played
 * quiz starts from the HUD's word records, passes the enter query, takes answers one after another
 * and ends in the result view, whose confirm closes the quiz and releases the player. Right and
 * wrong answers take different paths: a right one builds the run and its rewards, a wrong one is
 * counted on the floor's own word object. The tests therefore compare copies of the words taken
 * beforehand with the objects the floor holds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Random.h"
#include "model/Player.h"
#include "tests/words/WordPanelFixture.h"
#include "words/QuizResultView.h"
#include "words/WordRecordQuizView.h"

using namespace Quillmere;

namespace testing_support {
namespace {

// The floor review quiz on the exploration canvas of a real floor, answered by taps.
class ReviewQuizTest : public WordPanelTest {
 protected:
  // The base SetUp has to run first, because FindPanel searches below the HUD that it sets. The
  // pointers asserted here are dereferenced unchecked later, by result() and by Start().
  void SetUp() override {
    WordPanelTest::SetUp();
    quiz = FindPanel<WordRecordQuizView>();
    ASSERT_TRUE(quiz && quiz->quizResultHUD);
    ASSERT_TRUE(hud->wordRecords);
  }
  // Opens the quiz over these records and starts it.
  void Start(const std::vector<VyrWord>& records) {
    *hud->wordRecords = records;
    // The count starts at zero for each quiz, so a test that starts several still sees exactly one
    // call of the enter callback per confirm.
    entered = 0;
    // Stands for a player already held by an event, so that a later false proves the quiz released
    // him.
    em->battlePlayerCtr->isInEvent = true;
    hud->QueryEnterWordRecordQuizView([this] { ++entered; });
    ASSERT_TRUE(quiz->enterQueryHUD->activeSelf());
    ASSERT_TRUE(TapIn(quiz, "EnterQueryHUD/Panel/ConfirmButton"));
    ASSERT_EQ(entered, 1);
    ASSERT_TRUE(quiz->quizContainer->activeSelf());
  }
  // Taps the right or a wrong spelling and waits out the answer's second.
  void Answer(bool right) {
    // The wrong choice is the neighbour of the right one, wrapping around the three buttons: with
    // the right one at 2, (2 + 1) % 3 taps 0.
    const int index = right ? quiz->correctChoiceIndex : (quiz->correctChoiceIndex + 1) % 3;
    ASSERT_TRUE(TapIn(quiz, "QuizContainer/Panel/Choice" + std::to_string(index)));
    StepSeconds(1.1);
  }
  // Steps time on both sides of the tap, so the caller can check the closed state at once. As in
  // the other helpers, a failed ASSERT leaves the helper but not the calling test.
  void ConfirmResult() {
    StepSeconds(0.3);
    ASSERT_TRUE(TapIn(quiz, "QuizResultHUD/Content/ConfirmButton"));
    StepSeconds(0.3);
  }
  QuizResultView& result() { return *quiz->quizResultHUD; }
  static Player& player() { return *Player::mainPlayer(); }

  WordRecordQuizView* quiz = nullptr;
  int entered = 0;
};

TEST(ReviewQuizRules, RewardPointsGrowWithTheRunAndTheRewardWithItsLength) {
  // The step to the next reward grows by 5 each time, which is 5 + 5 * seed * (seed + 1) / 2: seed
  // 3 gives 5 + 30 = 35 and seed 5 gives 5 + 75 = 80.
  const std::vector<std::pair<int, int>> points = {{0, 5}, {1, 10}, {2, 20}, {3, 35}, {4, 55}, {5, 80}};
  for (auto [seed, point] : points) EXPECT_EQ(WordRecordQuizView::ExtraRewardPoint(seed), point) << seed;

  struct Draw {
    int run, r;
    PropertyType type;
    float value;
  };
  // The draws sit on the edges between properties: 24 is still Attack and 25 already MagicAttack,
  // 89 is MagicResist and 90 Dodge, 95 and up Crit. The values fit a tenth of the run rounded up,
  // in steps of 1, or of 0.005 for Dodge and Crit. A run of 35 gives 4, and a run of 11 gives two
  // steps, 0.01.
  const std::vector<Draw> draws = {
      {5, 0, PropertyType::Attack, 1},       {10, 24, PropertyType::Attack, 1},   {20, 25, PropertyType::MagicAttack, 2},
      {35, 50, PropertyType::Armor, 4},      {55, 70, PropertyType::MagicResist, 6}, {80, 89, PropertyType::MagicResist, 8},
      {80, 90, PropertyType::Dodge, 0.04f},  {5, 95, PropertyType::Crit, 0.005f}, {11, 99, PropertyType::Crit, 0.01f},
  };
  for (const Draw& d : draws) {
    SCOPED_TRACE(std::to_string(d.run) + " / " + std::to_string(d.r));
    auto scripted = std::make_unique<engine::ScriptedRandom>();
    // The single scripted number becomes the draw that picks the property, so each row has a fixed
    // outcome.
    scripted->PushInt(d.r);
    engine::Random::SetSource(std::move(scripted));
    const PropertySet p = WordRecordQuizView::GetRandomProperty(d.run);
    EXPECT_EQ(p.type, d.type);
    EXPECT_EQ(p.value, d.value);
  }
  // The random source is shared by the whole process, so the scripted one is taken out before
  // other tests draw from it. The checks above are EXPECTs, so a failed one still reaches this
  // line.
  engine::Random::SetSource(nullptr);

  // Each answer restores 2 % of the maximum, a half going to the even neighbour.
  const std::vector<std::pair<int, int>> gains = {{0, 0}, {24, 0}, {49, 1}, {75, 2}, {100, 2}, {125, 2}, {175, 4}, {1000, 20}};
  // The halves show the rounding: 75 gives 1.5 and goes up to 2, 125 gives 2.5 and goes down to 2,
  // 175 gives 3.5 and goes up to 4.
  for (auto [maximum, gain] : gains) EXPECT_EQ(WordRecordQuizView::GainOf(maximum), gain) << maximum;

  // The share is cut, not rounded: 2 of 3 is 66.7 and shows 66, 6 of 7 is 85.7 and shows 85.
  // Without answers it is 0 rather than a division by zero.
  const std::vector<std::tuple<int, int, int>> shares = {{0, 0, 0}, {1, 2, 33}, {2, 1, 66}, {6, 1, 85}, {4, 0, 100}, {0, 3, 0}};
  for (auto [right, wrong, percent] : shares) EXPECT_EQ(QuizResultView::CorrectPercentage(right, wrong), percent);
  EXPECT_EQ(QuizResultView::PercentText(0.015f), "1.5");
  EXPECT_EQ(QuizResultView::PercentText(0.005f), "0.5");
}

TEST_F(ReviewQuizTest, ARunOfFiveEarnsARewardAWrongAnswerCountsAgainstTheFloorsWordAndTheResultPaysAll) {
  const std::vector<VyrWord> words = FloorWords(7);
  ASSERT_EQ(words.size(), 7u);
  // Writes the copies back to the objects FloorWord finds, so the comparison of learnedTimes
  // further down starts from equal values.
  for (const VyrWord& w : words) *em->FloorWord(w) = w;
  // Low health and empty mana leave room for the gains, which a full player would lose to the
  // maximum.
  player().SetHealth(1);
  player().SetMana(0);
  const int health = player().health(), mana = player().mana();
  const int attack = player().attack(), originalAttack = player().originalAttack;
  const int totalLearned = player().totalLearnedWordCount, totalUngrasp = player().totalUngraspWordCount;

  Start(words);
  EXPECT_EQ(quiz->enterQueryText->text(), "本层共学习过<color=orange>7</color>个单词\n是否开始冥想？");
  EXPECT_EQ(quiz->comboRequirementText->text(), "连击奖励: 需连续答对5单词");
  // Every question offers three different spellings of the floor's words, the asked one among them.
  std::set<std::string> offered;
  for (auto& t : quiz->choiceTexts) offered.insert(t->text());
  EXPECT_EQ(offered.size(), 3u);
  // The first question asks the first record, so the quiz follows the order of the list; the
  // checks on words[i] below rely on that.
  EXPECT_EQ(quiz->choiceTexts[quiz->correctChoiceIndex]->text(), words[0].spell);
  EXPECT_EQ(quiz->questionExplainationText->text(), words[0].explaination);

  for (int i = 0; i < 5; ++i) Answer(true);
  // Each answer says the asked word.
  const std::vector<std::string> said = Pronounced();
  // Looks for each spelling anywhere among the played clips, so neither order nor repeats matter.
  for (int i = 0; i < 5; ++i) EXPECT_NE(std::find(said.begin(), said.end(), words[i].spell), said.end()) << words[i].spell;
  ASSERT_EQ(quiz->extraPropertySets.size(), 1u);
  const PropertySet reward = quiz->extraPropertySets[0];
  // The property is drawn at random here, so the expected amount follows from the drawn type: a
  // run of 5 is worth one step, 0.005 for Dodge or Crit and 1 for the others.
  const bool fraction = reward.type == PropertyType::Dodge || reward.type == PropertyType::Crit;
  EXPECT_EQ(reward.value, fraction ? 0.005f : 1.f);
  // With the first reward earned at 5, the next one waits at 10; the wrong answer below sets the
  // goal back to 5.
  EXPECT_EQ(quiz->comboRequirementText->text(), "连击奖励: 需连续答对10单词");
  EXPECT_EQ(quiz->comboText->text(), "连击 x 5");

  // The sixth word is answered wrongly: its own object counts it, the rest stay as they were.
  const std::shared_ptr<VyrWord> sixth = em->FloorWord(words[5]);
  // Zero counts make this the word's first answer, and the familiar flag starts true so that its
  // fall to false is visible.
  sixth->learnedTimes = sixth->ungraspTimes = 0;
  sixth->isFamiliar = true;
  Answer(false);
  EXPECT_EQ(sixth->learnedTimes, 1);
  EXPECT_EQ(sixth->ungraspTimes, 1);
  EXPECT_FALSE(sixth->isFamiliar);
  ASSERT_EQ(em->wrongWordList.size(), 1u);
  // Compares pointers: the list must hold the floor's own object, not a copy of it.
  EXPECT_EQ(em->wrongWordList[0].get(), sixth.get());
  EXPECT_TRUE(em->correctWordList.empty());
  // The totals were read before the quiz, so a rise of just 1 also shows that the five right
  // answers did not count as learned words.
  EXPECT_EQ(player().totalLearnedWordCount, totalLearned + 1);
  EXPECT_EQ(player().totalUngraspWordCount, totalUngrasp + 1);
  EXPECT_EQ(quiz->comboRequirementText->text(), "连击奖励: 需连续答对5单词");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(em->FloorWord(words[i])->learnedTimes, words[i].learnedTimes);

  Answer(true);
  ASSERT_TRUE(result().gameObject()->activeSelf());
  EXPECT_FALSE(quiz->quizContainer->activeSelf());
  EXPECT_EQ(result().generalInfoText->text(), "<color=orange>复习单词数: 7个</color>\n正确单词数: 6个\n错误单词数: 1个");
  EXPECT_EQ(result().correctPercentageText->text(), "  正确率:\n<color=white><size=70>85%</size></color>");
  // The best run stays 5, since the right answer after the mistake starts a new run of 1.
  EXPECT_EQ(result().maxContinousHitText->text(), "最高连击数: 5");
  EXPECT_EQ(result().healthGainText->text(), "+" + std::to_string(quiz->healthGainTotal));
  // Asks for a gain in either pool, without fixing how the answers divide between health and mana.
  EXPECT_EQ(quiz->healthGainTotal + quiz->manaGainTotal > 0, true);
  EXPECT_EQ(player().health(), std::min(player().maxHealth(), health + quiz->healthGainTotal));
  EXPECT_EQ(player().mana(), std::min(player().maxMana(), mana + quiz->manaGainTotal));
  const std::vector<std::pair<PropertyType, engine::Text*>> texts = {
      {PropertyType::Attack, result().attackGainText.Get()},     {PropertyType::MagicAttack, result().magicAttackGainText.Get()},
      {PropertyType::Armor, result().armorGainText.Get()},       {PropertyType::MagicResist, result().magicResistGainText.Get()},
      {PropertyType::Dodge, result().dodgeGainText.Get()},       {PropertyType::Crit, result().critGainText.Get()}};
  // One reward was earned, so its row alone shows an amount and the other five show the dashes.
  for (auto [type, text] : texts) EXPECT_EQ(text->text(), type != reward.type ? "--" : fraction ? "+0.5%" : "+1");
  // Runs just when the draw was Attack; the saved base has to rise together with the current
  // value.
  if (reward.type == PropertyType::Attack) {
    EXPECT_EQ(player().attack(), attack + 1);
    EXPECT_EQ(player().originalAttack, originalAttack + 1);
  }

  ConfirmResult();
  EXPECT_FALSE(quiz->gameObject()->activeSelf());
  EXPECT_FALSE(em->battlePlayerCtr->isInEvent);
}

TEST_F(ReviewQuizTest, TheResultOfAQuizLeftEarlyCountsAnswersNotWordsAndWithoutAnswersShowsNoShare) {
  const std::vector<VyrWord> words = FloorWords(4);
  ASSERT_EQ(words.size(), 4u);
  // Both passes use the same quiz object, so the second also shows that the counts of the first do
  // not carry over.
  for (int answers : {2, 0}) {
    SCOPED_TRACE(answers);
    Start(words);
    // The first answer is right and the second wrong, which makes 1 of 2, or 50 %, although the
    // list holds four words.
    for (int i = 0; i < answers; ++i) Answer(i == 0);
    ASSERT_TRUE(TapIn(quiz, "QuizContainer/Panel/QuitButton"));
    ASSERT_TRUE(quiz->queryQuitHUD->activeSelf());
    // Cancelling the quit query has to lead back into the running quiz; the second tap on quit
    // then goes through with it.
    ASSERT_TRUE(TapIn(quiz, "QueryQuitHUD/Panel/CancelButton"));
    EXPECT_TRUE(quiz->quizContainer->activeSelf());
    ASSERT_TRUE(TapIn(quiz, "QuizContainer/Panel/QuitButton"));
    ASSERT_TRUE(TapIn(quiz, "QueryQuitHUD/Panel/ConfirmButton"));
    ASSERT_TRUE(result().gameObject()->activeSelf());
    const std::string counted = answers ? "2个</color>\n正确单词数: 1个\n错误单词数: 1个" : "0个</color>\n正确单词数: 0个\n错误单词数: 0个";
    EXPECT_EQ(result().generalInfoText->text(), "<color=orange>复习单词数: " + counted);
    EXPECT_EQ(result().correctPercentageText->text(),
              std::string("  正确率:\n<color=white><size=70>") + (answers ? "50" : "0") + "%</size></color>");
    if (!answers) { EXPECT_EQ(result().healthGainText->text(), "+0"); }
    ConfirmResult();
    EXPECT_FALSE(em->battlePlayerCtr->isInEvent);
  }
}

// The records hold three entries but two different words, so the quiz must judge by distinct words
// and not by the length of the list. Confirming the panel releases the player without calling the
// enter callback.
TEST_F(ReviewQuizTest, WithoutThreeDifferentWordsOnlyTheNotEnoughPanelOpens) {
  const std::vector<VyrWord> words = FloorWords(2);
  ASSERT_EQ(words.size(), 2u);
  *hud->wordRecords = {words[0], words[1], words[0]};
  em->battlePlayerCtr->isInEvent = true;
  bool started = false;
  hud->QueryEnterWordRecordQuizView([&] { started = true; });
  EXPECT_TRUE(quiz->notEnoughWordsHUD->activeSelf());
  EXPECT_FALSE(quiz->enterQueryHUD->activeSelf());
  ASSERT_TRUE(TapIn(quiz, "NotEnoughWordsHUD/Panel/ConfirmButton"));
  EXPECT_FALSE(started);
  EXPECT_FALSE(quiz->gameObject()->activeSelf());
  EXPECT_FALSE(em->battlePlayerCtr->isInEvent);
}

TEST_F(ReviewQuizTest, TheResultSumsRewardsByPropertyAndRaisesTheSavedBase) {
  Player& p = player();
  const int armor = p.armor(), originalArmor = p.originalArmor;
  const float dodge = p.dodge(), originalDodge = p.originalDodge;
  WordRecordQuizResult r;
  r.correctWordsCount = 10;
  // Rewards of one property are scattered over the list on purpose: Dodge adds up to 3 * 0.005 =
  // 0.015, shown as 1.5 %, and Armor to 1 + 2 = 3.
  r.extraPropertySets = {{PropertyType::Dodge, 0.005f}, {PropertyType::Armor, 1}, {PropertyType::Dodge, 0.005f},
                         {PropertyType::Armor, 2}, {PropertyType::Dodge, 0.005f}, {PropertyType::MaxHealth, 5}};
  bool confirmed = false;
  // The result HUD lies below the quiz object, which is switched on by hand because no enter query
  // runs here.
  quiz->gameObject()->SetActive(true);
  result().SetUpQuizResultView(r, [&] { confirmed = true; });
  EXPECT_EQ(result().dodgeGainText->text(), "+1.5%");
  EXPECT_EQ(result().critGainText->text(), "--");
  EXPECT_EQ(result().armorGainText->text(), "+3");
  EXPECT_EQ(result().attackGainText->text(), "--");
  // The rewards are already on the player once the view is set up, before anything is confirmed.
  EXPECT_EQ(p.armor(), armor + 3);
  EXPECT_EQ(p.originalArmor, originalArmor + 3);
  // Adding three floats of 0.005 can differ from 0.015 in the last bits, hence the tolerant
  // comparison.
  EXPECT_FLOAT_EQ(p.dodge(), dodge + 0.015f);
  EXPECT_FLOAT_EQ(p.originalDodge, originalDodge + 0.015f);
  StepSeconds(0.3);
  result().OnConfirmQuizResultButtonClick();
  StepSeconds(0.3);
  EXPECT_TRUE(confirmed);
}

}  // namespace
}  // namespace testing_support
