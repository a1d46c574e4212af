/*
 * Plays map events that open word panels from start to finish: a riddle door, the spelling of a
 * floor's item and the review pool. A test enters a floor, prepares the shared player data or word
 * records, then walks into the event or hands over letters, so the preparation has to come before
 * the panel opens. Taps answer the panel, and the clock is stepped between them because panels
 * close and move on after a delay. The outcome is read from the map object and the panel, and
 * bp->isInEvent tells whether the player has been released. The last test replaces the taps with
 * pushed answers.
 */
#include <algorithm>
#include <set>

#include "explore/Door.h"
#include "explore_ui/ItemDisplayView.h"
#include "model/Item.h"
#include "model/Puzzle.h"
#include "model/SpellItem.h"
#include "tests/scenario/WordEventsFixture.h"
#include "tests/scenario/StartUpFixture.h"
#include "words/CreationView.h"
#include "words/FillAndCodeCell.h"
#include "words/PuzzleView.h"
#include "words/ReviewPool.h"
#include "words/SpellItemView.h"
#include "words/WordHUD.h"
#include "words/WordPanelCommon.h"
#include "words/WordRecordQuizView.h"

using namespace Quillmere;

namespace testing_support {
namespace {

// Riddles at puzzle doors, the floor's letters and spell item, and the review pool, on
// floors of the shipped data set through the real canvas, answered by taps.
class WordPuzzleEventsTest : public WordEventsTest {
 protected:
  // Takes the first closed puzzle door that has a reachable cell beside it, as the player has to
  // get next to it before walking in. A negative x from ReachableNeighbour means there is no such
  // cell. The result is null when no door qualifies, so callers assert it before use.
  Door* PuzzleDoor() {
    for (Door* d : All<Door>())
      if (d->hasPuzzle && !d->isOpen && ReachableNeighbour(Cell(d)).x >= 0) return d;
    return nullptr;
  }
};

TEST_F(WordPuzzleEventsTest, APuzzleDoorAsksARiddleOfTheCatalogueAndOpensOnlyOnTheRightAnswer) {
  ASSERT_TRUE(EnterFloor(0, 9));
  Door* door = PuzzleDoor();
  ASSERT_TRUE(door);
  PuzzleView* view = Panel<PuzzleView>();
  ASSERT_TRUE(view);
  // The wrong answer goes first because it leaves the door closed, so the same door can ask again.
  // After the right answer it would be open and the second pass could not run.
  for (bool right : {false, true}) {
    SCOPED_TRACE(right);
    ASSERT_TRUE(WalkInto(door));
    ASSERT_TRUE(view->gameObject()->activeSelf());
    EXPECT_TRUE(bp->isInEvent);
    // The test does not choose the riddle, so it finds the catalogue entry by the question on the
    // panel and takes the expected texts from there.
    const Puzzle* puzzle = nullptr;
    for (const Puzzle& p : Data().allPuzzles())
      if (p.question == view->puzzleText->text()) puzzle = &p;
    ASSERT_TRUE(puzzle);
    // A set disregards the order of the choices, which may be placed anywhere. The check of
    // answerIndex below then ties the right text to its position.
    std::set<std::string> shown;
    for (auto& t : view->choicesText) shown.insert(t->text());
    EXPECT_EQ(shown, (std::set<std::string>{puzzle->answer, puzzle->confusion_1, puzzle->confusion_2}));
    EXPECT_EQ(view->choicesText[view->answerIndex]->text(), puzzle->answer);

    // Adding one modulo 3 gives a choice other than the answer: with answerIndex 2 the wrong tap
    // lands on (2 + 1) % 3 = 0.
    const int tapped = right ? view->answerIndex : (view->answerIndex + 1) % 3;
    ASSERT_TRUE(TapIn(view, "Panel/Choice" + std::to_string(tapped)));
    EXPECT_EQ(view->lockIcon->sprite(), right ? view->unlockSprite : view->lockSprite);
    EXPECT_EQ(view->choicesText[tapped]->color(), right ? WordPanel::kRight : WordPanel::kWrong);
    // The second of showing the answer takes no other tap.
    TapIn(view, "Panel/Choice" + std::to_string((tapped + 1) % 3));
    // The door must still be closed while the answer is being shown, even after a right tap. It
    // opens within the 1.1 seconds stepped next, which outlast the second of display.
    EXPECT_FALSE(door->isOpen);
    StepSeconds(1.1);
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_EQ(door->isOpen, right);
    EXPECT_FALSE(bp->isInEvent);
  }
}

TEST_F(WordPuzzleEventsTest, WithoutARiddleToAskThePuzzleDoorAsksForItsLetters) {
  struct Case {
    const char* name;
    // The single id left in the player's unusedPuzzleIds, so the door has no other riddle number
    // to draw.
    int drawn;
  };
  for (const Case& c : {Case{"a gap in the riddle numbers", 0}, Case{"a number past the table", 100000}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(EnterFloor(0, 9));
    Door* door = PuzzleDoor();
    ASSERT_TRUE(door);
    // Taking id 0 out of the catalogue turns the first case's draw into a gap. The second case
    // needs no such help, its number being past the table.
    std::erase_if(Data().allPuzzles(), [](const Puzzle& p) { return p.puzzleId == 0; });
    Player::mainPlayer()->unusedPuzzleIds = {c.drawn};

    ASSERT_TRUE(WalkInto(door));
    WordHUD* fill = em->expUICtr->wordHUD.Get();
    EXPECT_FALSE(Panel<PuzzleView>()->gameObject()->activeSelf());
    ASSERT_TRUE(fill->gameObject()->activeSelf() && fill->characterFillPlane->activeSelf());
    EXPECT_EQ(fill->questionWord->wordId, door->word.wordId);
    // The fill asks for the door's own word, as just checked, so that word's spelling supplies the
    // right letter for each blank.
    FillLettersByTaps(fill, door->word.spell);
    EXPECT_TRUE(door->isOpen);
    EXPECT_FALSE(bp->isInEvent);
    // Clears the exploration before the next case enters the same floor again.
    em->ResetExploreData();
  }
}

TEST_F(WordPuzzleEventsTest, TheFloorsLettersSpellItsSpellItemByTapsAndMakeItsReward) {
  ASSERT_TRUE(EnterFloor(2, 3));
  std::shared_ptr<SpellItem> spellItem = Gen()->spellItemOfCurrentLevel;
  // Three letters is the least the backspace steps below can work with, since they type spell[0]
  // to spell[2] before deleting one.
  ASSERT_TRUE(spellItem && spellItem->spell.size() >= 3);
  const std::string spell = spellItem->spell;
  CreationView* strip = Panel<CreationView>();
  SpellItemView* view = Panel<SpellItemView>();
  ASSERT_TRUE(strip && view);
  EXPECT_FALSE(strip->createButton->gameObject()->activeSelf());

  // Picked up in reverse order; the button and its toast come with the last letter only.
  for (size_t i = spell.size(); i-- > 0;) {
    // The loop condition compares before it decrements, so the body runs with i from size - 1 down
    // to 0 and the unsigned index is not used after wrapping. For a word of three letters the
    // passes are 2, 1 and 0, and i == 0 marks the letter that completes it.
    Gen()->PlayerObtainCharacterFragment(spell[i]);
    EXPECT_EQ(strip->createButton->gameObject()->activeSelf(), i == 0);
  }
  EXPECT_TRUE(Toasted(CreationView::kEnoughTint));
  ASSERT_EQ(strip->characterFragmentsContainer->childCount(), static_cast<int>(spell.size()));
  auto* first = strip->characterFragmentsContainer->GetChild(0)->GetComponent<engine::Image>();
  ASSERT_TRUE(first->sprite());
  // The strip keeps the order of pickup, so its first child shows the word's last letter.
  EXPECT_EQ(first->sprite()->name(), std::string("character_") + spell.back());

  ASSERT_TRUE(TapObject(strip->createButton->gameObject()));
  StepSeconds(0.3);
  ASSERT_TRUE(view->gameObject()->activeSelf());
  EXPECT_TRUE(bp->isInEvent);
  // Reads the container afresh on each call. A tapped key leaves it, and a backspace or a rejected
  // spelling brings keys back, so a list kept across taps would go stale.
  auto keys = [&] {
    std::vector<engine::GameObject*> out;
    for (int i = 0; i < view->characterContainer->childCount(); ++i)
      out.push_back(view->characterContainer->GetChild(i)->gameObject());
    return out;
  };
  auto label = [](engine::GameObject* key) { return key->GetComponentInChildren<engine::Text>()->text(); };
  // Taps the first remaining key with this letter and returns at once, before the list it walks
  // can become outdated. Used keys are gone from the container, so a repeated letter takes another
  // key the next time. False means that no such key is left.
  auto tapLetter = [&](char letter) {
    for (engine::GameObject* key : keys())
      if (label(key) == std::string(1, letter)) return TapObject(key);
    return false;
  };
  ASSERT_EQ(keys().size(), spell.size());

  // The keys in the order they lie (the reverse of the word) spell it wrongly, unless it reads the same.
  std::string reversed(spell.rbegin(), spell.rend());
  // A word that reads the same backwards, such as "level", would be spelled correctly here;
  // swapping its first two letters gives "elvel", which is wrong.
  if (reversed == spell) std::swap(reversed[0], reversed[1]);
  for (char c : reversed) ASSERT_TRUE(tapLetter(c));
  EXPECT_EQ(view->spellText->text(), reversed);
  EXPECT_TRUE(keys().empty());
  if (reversed != spell) {
    ASSERT_TRUE(TapIn(view, "Content/GenerateButton"));
    EXPECT_TRUE(Toasted(SpellItemView::kWrongSpellTint));
    // A rejected spelling is cleared and gives back its keys, so the steps below start again with
    // the full set.
    EXPECT_EQ(view->spellText->text(), "");
    EXPECT_EQ(keys().size(), spell.size());
  }

  // Backspace: nothing on an empty spelling; after three letters two stay and the third's key goes last.
  ASSERT_TRUE(TapIn(view, "Content/BackspaceButton"));
  EXPECT_EQ(keys().size(), spell.size());
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(tapLetter(spell[i]));
  ASSERT_TRUE(TapIn(view, "Content/BackspaceButton"));
  EXPECT_EQ(view->spellText->text(), spell.substr(0, 2));
  EXPECT_EQ(label(keys().back()), std::string(1, spell[2]));
  // Typing resumes at index 2 because the first two letters survived the backspace.
  for (size_t i = 2; i < spell.size(); ++i) ASSERT_TRUE(tapLetter(spell[i]));
  EXPECT_EQ(view->spellText->text(), spell);

  ASSERT_TRUE(TapIn(view, "Content/GenerateButton"));
  ItemDisplayView* display = Panel<ItemDisplayView>();
  ASSERT_TRUE(display && display->gameObject()->activeSelf());
  ASSERT_TRUE(display->rewardItem);
  // Making the item spends the letters, so both the player's collection and the strip are empty.
  // What remains is the record of the spelling, kept in the map events record and in the player's
  // spellRecord.
  EXPECT_TRUE(Player::mainPlayer()->allCollectedCharacters.empty());
  EXPECT_EQ(strip->characterFragmentsContainer->childCount(), 0);
  EXPECT_FALSE(strip->createButton->gameObject()->activeSelf());
  EXPECT_TRUE(MapEventsRecord::IsSpellFinish(Data().mapEventsRecords(), 3));
  const auto& made = Player::mainPlayer()->spellRecord;
  EXPECT_NE(std::find(made.begin(), made.end(), spell), made.end());
  // The reward display is up right after the tap, while the spelling view gets 0.3 seconds to
  // close.
  StepSeconds(0.3);
  EXPECT_FALSE(view->gameObject()->activeSelf());

  ASSERT_TRUE(TapIn(display, "Panel/ConfirmButton"));
  StepSeconds(0.3);
  EXPECT_FALSE(display->gameObject()->activeSelf());
  EXPECT_FALSE(bp->isInEvent);
}

TEST_F(WordPuzzleEventsTest, TheReviewPoolOffersTheQuizOncePerVisitAndLeavesItFreshWhenDeclined) {
  ASSERT_TRUE(EnterFloor(0, 3));
  auto pools = All<ReviewPool>();
  ASSERT_EQ(pools.size(), 1u);
  ReviewPool* pool = pools[0];
  EXPECT_FALSE(pool->isExausted);
  EXPECT_EQ(pool->mapItemRenderer->sprite, pool->normalSprite);
  WordRecordQuizView* quiz = Panel<WordRecordQuizView>();
  ASSERT_TRUE(quiz);
  // The recorded words are replaced by three known ones, which fixes what the quiz can ask and
  // offer. DistinctFloorWords may return fewer than requested, hence the check of the size.
  const std::vector<VyrWord> words = DistinctFloorWords(3);
  ASSERT_EQ(words.size(), 3u);
  *em->expUICtr->wordRecords = words;

  ASSERT_TRUE(WalkInto(pool));
  ASSERT_TRUE(quiz->enterQueryHUD->activeSelf());
  ASSERT_TRUE(TapIn(quiz, "EnterQueryHUD/Panel/CancelButton"));
  EXPECT_FALSE(quiz->gameObject()->activeSelf());
  EXPECT_FALSE(bp->isInEvent);
  EXPECT_FALSE(pool->isExausted);

  // A second walk into the same pool shows that declining did not use it up.
  ASSERT_TRUE(WalkInto(pool));
  ASSERT_TRUE(TapIn(quiz, "EnterQueryHUD/Panel/ConfirmButton"));
  // Confirming is what uses up the pool: it is marked and its sprite changed before a single
  // question has been answered.
  EXPECT_TRUE(pool->isExausted);
  EXPECT_EQ(pool->mapItemRenderer->sprite, pool->exaustedSprite);
  EXPECT_TRUE(ThisVisit(Cell(pool)));
  // A floor of three words asks each of them among all three.
  for (int i = 0; i < 3; ++i) {
    std::set<std::string> offered;
    for (auto& t : quiz->choiceTexts) offered.insert(t->text());
    EXPECT_EQ(offered, (std::set<std::string>{words[0].spell, words[1].spell, words[2].spell}));
    // The index belongs to the question now on screen, so it is read again on each pass; the step
    // after the tap lets the quiz move on.
    ASSERT_TRUE(TapIn(quiz, "QuizContainer/Panel/Choice" + std::to_string(quiz->correctChoiceIndex)));
    StepSeconds(1.1);
  }
  StepSeconds(0.3);
  ASSERT_TRUE(TapIn(quiz, "QuizResultHUD/Content/ConfirmButton"));
  StepSeconds(0.3);
  EXPECT_FALSE(quiz->gameObject()->activeSelf());
  EXPECT_FALSE(bp->isInEvent);

  // Used for this visit: entering it again only releases the player.
  ASSERT_TRUE(WalkInto(pool));
  EXPECT_FALSE(quiz->gameObject()->activeSelf());
  EXPECT_FALSE(bp->isInEvent);
}

// Tests of other map events script the panels: the quiz and the spelling then answer themselves.
TEST_F(WordPuzzleEventsTest, ScriptedAnswersRunTheReviewQuizAndTheSpellingWithoutTaps) {
  ASSERT_TRUE(EnterFloor(0, 3));
  ReviewPool* pool = All<ReviewPool>().at(0);
  WordRecordQuizView* quiz = Panel<WordRecordQuizView>();
  const std::vector<VyrWord> words = DistinctFloorWords(4);
  ASSERT_EQ(words.size(), 4u);
  *em->expUICtr->wordRecords = words;
  // One wrong answer is pushed for four words, and the counts below come to 1 wrong and 3 right,
  // so questions beyond the pushed answers are answered correctly. The push has to precede the
  // walk, because the quiz starts with it.
  WordPanelScript::Push(false);
  ASSERT_TRUE(WalkInto(pool));
  // The offer is accepted by the script as well, so the pool is used up as soon as the walk ends.
  EXPECT_TRUE(pool->isExausted);
  StepSeconds(5);
  EXPECT_FALSE(quiz->gameObject()->activeSelf());
  EXPECT_EQ(quiz->wrongWordsCount, 1);
  EXPECT_EQ(quiz->correctWordsCount, 3);
  EXPECT_FALSE(bp->isInEvent);

  std::shared_ptr<SpellItem> spellItem = Gen()->spellItemOfCurrentLevel;
  ASSERT_TRUE(spellItem);
  for (char c : spellItem->spell) Gen()->PlayerObtainCharacterFragment(c);
  WordPanelScript::Push(true);
  // The button's handler is called directly instead of being tapped. With a right answer pushed,
  // the letters are spent and the reward display is open by the time it returns, so no time is
  // stepped.
  Panel<CreationView>()->OnSpellButtonClick();
  EXPECT_TRUE(Player::mainPlayer()->allCollectedCharacters.empty());
  EXPECT_TRUE(Panel<ItemDisplayView>()->gameObject()->activeSelf());
}

}  // namespace
}  // namespace testing_support
