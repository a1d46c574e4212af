/*
 * Checks the word panel's two exercises on a real floor: choosing a word's meaning out of three
 * and filling in missing letters. Passing the HUD a list of words opens the choice, passing it a
 * single word opens the letter fill. The panel reports through callbacks that the fixture records
 * in events, while the counts go straight to the floor's word object and the player. The last test
 * puts the HUD's own handlers back and follows an answer into the database table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "foundation/MySQLiteHelper.h"
#include "model/Player.h"
#include "tests/scenario/StartUpFixture.h"
#include "tests/words/WordPanelFixture.h"
#include "words/FillAndCodeCell.h"
#include "words/LearningInfo.h"
#include "words/WordPanelCommon.h"

using namespace Quillmere;

namespace testing_support {
namespace {

class WordHUDTest : public WordPanelTest {
 protected:
  WordHUD* panel() { return hud->wordHUD.Get(); }
  static Player& player() { return *Player::mainPlayer(); }
  // The streak of the current word list and its maximum.
  static std::pair<int*, int*> Streak() {
    // Returns pointers into the player rather than values, so a test can set the streak before a
    // tap and read the live result after it. Word types other than Medium and Master use the
    // simple streak.
    Player& p = player();
    switch (LearningInfo::Instance()->currentWordType()) {
      case WordType::Medium: return {&p.mediumWordContinuousRightRecord, &p.maxMediumWordContinuousRightRecord};
      case WordType::Master: return {&p.masterWordContinuousRightRecord, &p.maxMasterWordContinuousRightRecord};
      default: return {&p.simpleWordContinuousRightRecord, &p.maxSimpleWordContinuousRightRecord};
    }
  }
  // Counts by identity: a copy with the same id and spelling does not match.
  static int Count(const std::vector<std::shared_ptr<VyrWord>>& list, const VyrWord* word) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const auto& w) { return w.get() == word; }));
  }
};

// Plays the same word through four starting states. The counts change at the tap itself, while the
// callbacks and the closing of the panel come after the result has been shown.
TEST_F(WordHUDTest, AMeaningChoiceCountsTheTappedAnswerOnTheFloorsOwnWord) {
  struct Case {
    const char* name;
    int learned, ungrasp;
    bool familiar, right;
    int expectLearned, expectUngrasp;
    bool expectFamiliar;
    int newlyLearned, newlyUngrasped;
  };
  // A word with learnedTimes 0 is on its first answer, which sets the familiar flag to the outcome
  // and raises the player's totals. Later answers leave both alone. A wrong answer sets
  // ungraspTimes to the new learnedTimes instead of adding one: 3 and 1 become 4 and 4, not 4 and
  // 2.
  const std::vector<Case> cases = {
      {"first answer, right", 0, 0, false, true, 1, 0, true, 1, 0},
      {"first answer, wrong", 0, 0, true, false, 1, 1, false, 1, 1},
      {"answered before, right", 3, 1, false, true, 4, 1, false, 0, 0},
      {"answered before, wrong", 3, 1, true, false, 4, 4, true, 0, 0},
  };
  const std::vector<VyrWord> words = FloorWords(3);
  ASSERT_EQ(words.size(), 3u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one panel and one word, so what the previous case recorded must go before
    // the exact comparisons below.
    events.clear();
    em->correctWordList.clear(), em->wrongWordList.clear();
    // The words handed to the panel are copies; the answer has to land on this object, which the
    // floor holds.
    std::shared_ptr<VyrWord> own = em->FloorWord(words[0]);
    own->learnedTimes = c.learned, own->ungraspTimes = c.ungrasp, own->isFamiliar = c.familiar;
    auto [streak, maxStreak] = Streak();
    *streak = 2, *maxStreak = 2;
    // Read anew in each case, because the player's totals keep growing from case to case.
    const int totalLearned = player().totalLearnedWordCount, totalUngrasp = player().totalUngraspWordCount;
    const int explored = player().learnedWordsCountInCurrentExplore;
    const int correct = player().correctWordsCountInCurrentExplore;

    // The first word of the list is the one asked; the other two lend their explanations as wrong
    // choices.
    hud->SetUpWordHUD(words, std::string("技能点+1"));
    ASSERT_TRUE(panel()->gameObject()->activeSelf());
    // Three different explanations, the asked word's among them.
    std::set<std::string> shown;
    for (auto& t : panel()->choiceTexts) shown.insert(t->text());
    EXPECT_EQ(shown, (std::set<std::string>{words[0].explaination, words[1].explaination, words[2].explaination}));
    EXPECT_EQ(panel()->extraInfoText->text(), "技能点+1");

    const int right = panel()->answerIndex, wrong = (right + 1) % 3;
    const int tapped = c.right ? right : wrong;
    ASSERT_TRUE(TapIn(panel(), "ExplainationSelectPlane/Choice" + std::to_string(tapped)));
    EXPECT_EQ(own->learnedTimes, c.expectLearned);
    EXPECT_EQ(own->ungraspTimes, c.expectUngrasp);
    EXPECT_EQ(own->isFamiliar, c.expectFamiliar);
    EXPECT_EQ(player().totalLearnedWordCount, totalLearned + c.newlyLearned);
    EXPECT_EQ(player().totalUngraspWordCount, totalUngrasp + c.newlyUngrasped);
    EXPECT_EQ(player().learnedWordsCountInCurrentExplore, explored + 1);
    EXPECT_EQ(player().correctWordsCountInCurrentExplore, correct + (c.right ? 1 : 0));
    // Streak and maximum both start at 2: a right answer lifts both to 3, a wrong one resets the
    // streak to 0 and leaves the maximum at 2.
    EXPECT_EQ(*streak, c.right ? 3 : 0);
    EXPECT_EQ(*maxStreak, c.right ? 3 : 2);
    EXPECT_EQ(panel()->choiceTexts[tapped]->color(), c.right ? WordPanel::kRight : WordPanel::kWrong);
    // The right answer is coloured as right even when another one was tapped.
    EXPECT_EQ(panel()->choiceTexts[right]->color(), WordPanel::kRight);

    // A second tap while the result shows changes nothing.
    panel()->OnMakeExplainationChoice(c.right ? wrong : right);
    EXPECT_EQ(own->learnedTimes, c.expectLearned);
    EXPECT_TRUE(events.empty());
    StepSeconds(1.1);
    // Fixes the order of the callbacks too: the quit comes before the outcome.
    EXPECT_EQ(events, (std::vector<std::string>{"quit:" + words[0].spell, c.right ? "chose:right" : "chose:wrong"}));
    EXPECT_FALSE(panel()->gameObject()->activeSelf());
    // Exactly one entry in one list, which also shows that the refused second choice added none.
    // The fixture's handlers do not touch these lists, so the panel's side fills them.
    EXPECT_EQ(Count(em->correctWordList, own.get()), c.right ? 1 : 0);
    EXPECT_EQ(Count(em->wrongWordList, own.get()), c.right ? 0 : 1);
  }
}

TEST_F(WordHUDTest, WithoutThreeDifferentWordsNoChoiceOpensAndThePlayerIsReleased) {
  const std::vector<VyrWord> words = FloorWords(2);
  ASSERT_EQ(words.size(), 2u);
  // Covers both ways to fall short: three entries with a repeat, and a list of just two.
  for (const auto& set : {std::vector<VyrWord>{words[0], words[0], words[1]}, std::vector<VyrWord>{words[0], words[1]}}) {
    em->battlePlayerCtr->isInEvent = true;
    const VyrWord before = *em->FloorWord(words[0]);
    const int explored = player().learnedWordsCountInCurrentExplore;
    hud->SetUpWordHUD(set, std::nullopt);
    // Steps past the time a result would take, so that a late callback or count would be caught
    // too.
    StepSeconds(1.1);
    EXPECT_FALSE(panel()->gameObject()->activeSelf());
    // The flag was set before the call, so a refused choice must clear it or the player would stay
    // held in the event.
    EXPECT_FALSE(em->battlePlayerCtr->isInEvent);
    EXPECT_EQ(em->FloorWord(words[0])->learnedTimes, before.learnedTimes);
    EXPECT_EQ(player().learnedWordsCountInCurrentExplore, explored);
    EXPECT_TRUE(em->correctWordList.empty() && em->wrongWordList.empty());
    EXPECT_TRUE(events.empty());
  }
}

TEST_F(WordHUDTest, BlanksGrowWithTheWordsLength) {
  // The pairs mark the edges of the bands: 4 letters still have one blank and 5 have two, 7 have
  // two and 8 have three, 9 have three and 10 have four.
  const std::vector<std::pair<int, int>> cases = {{1, 1}, {4, 1}, {5, 2}, {7, 2}, {8, 3}, {9, 3}, {10, 4}, {12, 4}};
  for (auto [length, blanks] : cases) EXPECT_EQ(WordHUD::BlankCount(length), blanks) << length;
}

TEST_F(WordHUDTest, ALetterFillEndsOnlyWhenEveryBlankIsRightAndCountsNothing) {
  VyrWord word = FloorWords(1).at(0);
  word.spell = "pepper";  // a repeated letter, two blanks
  std::shared_ptr<VyrWord> own = em->FloorWord(word);
  // Gives the floor's object the changed spelling as well, so that it agrees with the copy handed
  // to the panel.
  own->spell = word.spell;
  const VyrWord before = *own;
  hud->SetUpWordHUD(word);
  ASSERT_TRUE(panel()->characterFillPlane->activeSelf());
  ASSERT_EQ(panel()->fillAndCodeCells.size(), 6u);
  std::vector<FillAndCodeCell*> blanks;
  // There is a cell for each letter, and the blanks are those whose button can be pressed; six
  // letters fall in the band with two blanks.
  for (auto& cell : panel()->fillAndCodeCells)
    if (cell->fillButton->interactable()) blanks.push_back(cell.Get());
  ASSERT_EQ(blanks.size(), 2u);

  // Finds the first offered letter that is, or is not, the real one, then taps the slot and after
  // a short wait the letter. The search has no bound: it ends because the offered letters include
  // the real one and two others, which the loop below checks before the first use.
  auto choose = [&](FillAndCodeCell* cell, bool right) {
    const char real = word.spell[cell->cellIndex];
    int k = 0;
    while ((cell->codeArray[k] == real) != right) ++k;
    ASSERT_TRUE(TapObject(cell->fillButton->gameObject(), "fill slot"));
    StepSeconds(0.3);
    ASSERT_TRUE(TapObject(cell->codeButtons[k]->gameObject(), "letter choice"));
    StepSeconds(0.3);
  };
  for (FillAndCodeCell* cell : blanks) {
    std::set<char> offered(cell->codeArray.begin(), cell->codeArray.end());
    EXPECT_EQ(offered.size(), 3u);
    EXPECT_TRUE(offered.count(word.spell[cell->cellIndex]));
  }
  // Wrong letters leave the panel open; a blank can be chosen again.
  choose(blanks[0], false);
  // The last open blank is filled rightly while the first is still wrong, so filling all slots
  // must not be enough to finish.
  choose(blanks[1], true);
  StepSeconds(1.1);
  EXPECT_TRUE(panel()->gameObject()->activeSelf());
  EXPECT_TRUE(events.empty());
  choose(blanks[0], true);
  // The word is complete now, but the callbacks wait until the finished word has been shown.
  EXPECT_TRUE(events.empty());
  StepSeconds(1.1);
  EXPECT_EQ(events, (std::vector<std::string>{"quit:pepper", "filled"}));
  EXPECT_FALSE(panel()->gameObject()->activeSelf());
  // Unlike a meaning choice, a completed letter fill leaves the word's counts and both answer
  // lists alone.
  EXPECT_EQ(own->learnedTimes, before.learnedTimes);
  EXPECT_EQ(own->ungraspTimes, before.ungraspTimes);
  EXPECT_TRUE(em->correctWordList.empty() && em->wrongWordList.empty());
}

TEST_F(WordHUDTest, ABackgroundTapClosesOnlyAnUnfinishedLetterFill) {
  const std::vector<VyrWord> words = FloorWords(3);
  hud->SetUpWordHUD(words, std::nullopt);
  TapBeside();
  EXPECT_TRUE(panel()->gameObject()->activeSelf());
  // Answers the open choice, as a tap beside it does not close it, and then drops its events so
  // that the check at the end sees the letter fill alone.
  panel()->OnMakeExplainationChoice(panel()->answerIndex);
  StepSeconds(1.1);
  events.clear();

  em->battlePlayerCtr->isInEvent = true;
  hud->SetUpWordHUD(words[1]);
  TapBeside();
  EXPECT_FALSE(panel()->gameObject()->activeSelf());
  // Closing by a background tap still has to release the player, although no callback runs.
  EXPECT_FALSE(em->battlePlayerCtr->isInEvent);
  EXPECT_TRUE(events.empty()) << "no word, no result";
}

TEST_F(WordHUDTest, ATappedAnswerReachesTheHudsRecordsAndTheWordTableAtTheNextWriteBack) {
  const std::vector<VyrWord> words = FloorWords(3);
  ASSERT_EQ(words.size(), 3u);
  // The answer must run through the HUD's own handlers here; the fixture's would just note it in
  // events.
  UseHudHandlers();
  std::shared_ptr<VyrWord> own = em->FloorWord(words[0]);
  const int learned = own->learnedTimes;
  hud->SetUpWordHUD(words, std::nullopt);
  // Adding 2 modulo 3 picks a wrong choice: with the answer at 1 it taps 0.
  ASSERT_TRUE(TapIn(panel(), "ExplainationSelectPlane/Choice" + std::to_string((panel()->answerIndex + 2) % 3)));
  StepSeconds(1.1);
  ASSERT_TRUE(hud->wordRecords && !hud->wordRecords->empty());
  EXPECT_EQ(hud->wordRecords->back().wordId, own->wordId) << "the HUD keeps the answered word";
  ASSERT_TRUE(em->UpdateWordDataBase());
  const std::string table = LearningInfo::Instance()->GetCurrentLearningWordsTabelName();
  // Joins the three columns into one text per row, so a single string comparison such as 1,1,0
  // covers them all.
  auto rows = RunSql(CommonData::dataBaseFilePath(), "SELECT learnedTimes || ',' || ungraspTimes || ',' || isFamiliar FROM " +
                                                   table + " WHERE wordId=" + std::to_string(own->wordId));
  ASSERT_EQ(rows.size(), 1u);
  // After a wrong answer both counts equal the old learnedTimes plus one, whether or not it was
  // the first. The familiar flag does depend on that, so its expected value is read from the
  // object.
  const int now = learned + 1;
  EXPECT_EQ(rows[0], std::to_string(now) + "," + std::to_string(now) + "," + (own->isFamiliar ? "1" : "0"));
}

}  // namespace
}  // namespace testing_support
