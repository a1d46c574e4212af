#include <algorithm>

#include "explore/CharacterFragment.h"
#include "explore/Crystal.h"
#include "explore/DiaryPaper.h"
#include "explore/Door.h"
#include "explore/KeyDoor.h"
#include "explore/SavePoint.h"
#include "explore_ui/ItemDisplayView.h"
#include "foundation/MySQLiteHelper.h"
#include "model/SpecialItem.h"
#include "tests/scenario/WordEventsFixture.h"
#include "tests/scenario/StartUpFixture.h"
#include "words/CreationView.h"
#include "words/FillAndCodeCell.h"
#include "words/KeyDoorOperatorView.h"
#include "words/KeyDoorParts.h"
#include "words/LearningInfo.h"
#include "words/PuzzleView.h"
#include "words/ReviewPool.h"
#include "words/SpellItemView.h"
#include "words/WordDetailHUD.h"
#include "words/WordHUD.h"
#include "words/WordRecordQuizView.h"

using namespace Quillmere;

namespace testing_support {
namespace {

// One floor of the shipped data set played through every kind of word panel its map
// events open, each answered by taps, up to the save point that writes the answers.
class FloorWordPanelsTest : public WordEventsTest {
 protected:
  FloorWordPanelsTest() { keepLettersAndDiary = true; }  // the letters are picked up
  // Stands beside the event and steps into it; true once the walk has entered it.
  bool StepInto(MapEvent* event) {
    const engine::Vector2 cell = Cell(event);
    for (engine::Vector2 d : {engine::Vector2{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
      const engine::Vector2 n{cell.x + d.x, cell.y + d.y};
      if (!Gen()->IsInMap(int(n.x), int(n.y)) || Gen()->mapWalkableInfoArray[int(n.x)][int(n.y)] != 1) continue;
      PlaceOn(n);
      em->currentEnteredMapEvent = nullptr;
      bp->MoveToPosition({cell.x, cell.y, 0}, Gen()->mapWalkableInfoArray);
      return StepUntil([&] { return em->currentEnteredMapEvent.Get() == event && !bp->isInMoving(); }, 5);
    }
    return false;
  }
  // The word card some answers open: closed by its own button.
  void CloseWordCardIfShown() {
    StepSeconds(0.3);
    WordDetailHUD* card = Panel<WordDetailHUD>();
    if (card && card->gameObject()->activeSelf()) {
      ASSERT_TRUE(TapIn(card, "Content/QuitButton"));
    }
    StepSeconds(0.3);
  }
  // The word table's counters of a word: "learnedTimes,ungraspTimes,isFamiliar".
  static std::string Counters(int wordId) {
    const std::string table = LearningInfo::Instance()->GetCurrentLearningWordsTabelName();
    auto rows = RunSql(CommonData::dataBaseFilePath(), "SELECT learnedTimes || ',' || ungraspTimes || ',' || isFamiliar FROM " +
                                                           table + " WHERE wordId=" + std::to_string(wordId));
    return rows.empty() ? "" : rows[0];
  }
  static std::string CountersOf(const VyrWord& w) {
    return std::to_string(w.learnedTimes) + "," + std::to_string(w.ungraspTimes) + "," + (w.isFamiliar ? "1" : "0");
  }
  template <class Kind, class Pred>
  Kind* First(Pred pred) {
    for (Kind* k : All<Kind>())
      if (pred(k)) return k;
    return nullptr;
  }
};

// Level file 7 holds a crystal, two pairs of word doors (one made the puzzle pair), a key
// door pair, the review pool, letter fragments and a save point.
TEST_F(FloorWordPanelsTest, EveryWordPanelOfAFloorIsAnsweredByTapsAndTheWordTableFollowsAtTheSavePoint) {
  ASSERT_TRUE(EnterFloor(0, 7));
  Crystal* crystal = All<Crystal>().at(0);
  Door* fillDoor = First<Door>([](Door* d) { return d->isWordTrigger && !d->hasPuzzle && !d->isOpen; });
  Door* puzzleDoor = First<Door>([](Door* d) { return d->hasPuzzle && !d->isOpen; });
  KeyDoor* keyDoor = First<KeyDoor>([](KeyDoor* d) { return !d->isOpen && !d->keyDoorWord.spell.empty(); });
  ReviewPool* pool = All<ReviewPool>().at(0);
  SavePoint* station = First<SavePoint>([&](SavePoint* s) { return Cell(s) != PlayerCell(); });
  if (!station) station = All<SavePoint>().at(0);
  ASSERT_TRUE(fillDoor && puzzleDoor && keyDoor && station);
  ExploreUICotroller* hud = em->expUICtr.Get();

  // The floor's letters are picked up where they lie (they may lie beside a door); its
  // diary page, which would hold the player, is put away.
  for (auto* page : Gen()->mapEventsContainer->gameObject()->GetComponentsInChildren<DiaryPaper>()) {
    Gen()->SetWalkCode(page->transform()->position(), 1);
    page->gameObject()->SetActive(false);
  }
  std::shared_ptr<SpellItem> spellItem = Gen()->spellItemOfCurrentLevel;
  ASSERT_TRUE(spellItem);
  for (CharacterFragment* f : Gen()->characterFragmentContainer->gameObject()->GetComponentsInChildren<CharacterFragment>()) {
    PlaceOn({f->oriPos.x, f->oriPos.y});
    StepSeconds(1.6);
  }
  ASSERT_EQ(Player::mainPlayer()->allCollectedCharacters.size(), spellItem->spell.size());

  // Meaning choice at the crystal: a right answer counts on the floor's word.
  ASSERT_FALSE(crystal->wordsArray.empty());
  const VyrWord asked = *crystal->wordsArray[0];
  const std::string askedBefore = Counters(asked.wordId);
  ASSERT_TRUE(StepInto(crystal));
  WordHUD* wordHUD = hud->wordHUD.Get();
  ASSERT_TRUE(wordHUD->explainationSelectPlane->activeInHierarchy());
  ASSERT_TRUE(TapIn(wordHUD, "ExplainationSelectPlane/Choice" + std::to_string(wordHUD->answerIndex)));
  StepSeconds(1.1);
  CloseWordCardIfShown();
  EXPECT_TRUE(crystal->isExausted);
  const VyrWord afterChoice = *em->FloorWord(asked);

  // Letter fill at a word door: the door opens, no counter changes.
  const std::string fillBefore = Counters(fillDoor->word.wordId);
  ASSERT_TRUE(StepInto(fillDoor));
  ASSERT_TRUE(wordHUD->characterFillPlane->activeInHierarchy());
  FillLettersByTaps(wordHUD, fillDoor->word.spell);
  EXPECT_TRUE(fillDoor->isOpen);

  // Riddle at a puzzle door.
  ASSERT_TRUE(StepInto(puzzleDoor));
  PuzzleView* riddle = Panel<PuzzleView>();
  ASSERT_TRUE(riddle->gameObject()->activeSelf());
  ASSERT_TRUE(TapIn(riddle, "Panel/Choice" + std::to_string(riddle->answerIndex)));
  StepSeconds(1.1);
  EXPECT_TRUE(puzzleDoor->isOpen);

  // Key door: an iron key reveals a letter, the rest is spelled on the buttons.
  for (const SpecialItemModel& m : GameManager::Instance()->gameDataCenter->allSpecialItemModels())
    if (m.specialItemType == SpecialItemType::TieYaoShi) Player::mainPlayer()->AddItem(std::make_shared<SpecialItem>(m, 1), -1);
  const VyrWord keyWord = keyDoor->keyDoorWord;
  const std::string keyBefore = Counters(keyWord.wordId);
  ASSERT_TRUE(StepInto(keyDoor));
  KeyDoorOperatorView* keys = hud->keyDoorOperatorView.Get();
  ASSERT_TRUE(keys->toolSelectPlane->activeInHierarchy());
  Step();
  auto tools = keys->toolButtonContainer->gameObject()->GetComponentsInChildren<ToolButton>();
  ASSERT_FALSE(tools.empty());
  ASSERT_TRUE(TapObject(tools[0]->gameObject()));
  for (size_t i = 0; i < keyWord.spell.size(); ++i) {
    if (keys->keyDoorCharacterFillList[i]->fix()) continue;
    for (auto& b : keys->characterButtons)
      if (b->pressable() && !b->pushDown && b->character == keyWord.spell[i]) {
        ASSERT_TRUE(TapObject(b->gameObject()));
        break;
      }
  }
  ASSERT_TRUE(TapIn(keys, "UnlockOperationPlane/UnlockButton"));
  StepSeconds(1.1);
  CloseWordCardIfShown();
  EXPECT_TRUE(keyDoor->isOpen);

  // The letters picked up first spell the floor's spell item.
  CreationView* strip = Panel<CreationView>();
  ASSERT_TRUE(TapObject(strip->createButton->gameObject()));
  StepSeconds(0.3);
  SpellItemView* spelling = Panel<SpellItemView>();
  for (char letter : spellItem->spell)
    for (int i = 0; i < spelling->characterContainer->childCount(); ++i) {
      engine::GameObject* key = spelling->characterContainer->GetChild(i)->gameObject();
      if (key->GetComponentInChildren<engine::Text>()->text() == std::string(1, letter)) {
        ASSERT_TRUE(TapObject(key));
        break;
      }
    }
  ASSERT_TRUE(TapIn(spelling, "Content/GenerateButton"));
  StepSeconds(0.3);
  ItemDisplayView* made = Panel<ItemDisplayView>();
  ASSERT_TRUE(made->gameObject()->activeSelf());
  ASSERT_TRUE(TapIn(made, "Panel/ConfirmButton"));
  StepSeconds(0.3);
  EXPECT_TRUE(MapEventsRecord::IsSpellFinish(Data().mapEventsRecords(), 7));

  // Review at the pool: one word other than the crystal's is answered wrongly, the rest rightly.
  ASSERT_GE(hud->wordRecords->size(), 3u);
  ASSERT_TRUE(StepInto(pool));
  WordRecordQuizView* quiz = Panel<WordRecordQuizView>();
  ASSERT_TRUE(TapIn(quiz, "EnterQueryHUD/Panel/ConfirmButton"));
  VyrWord reviewed;
  for (size_t i = 0; i < quiz->sourceWords.size(); ++i) {
    const VyrWord& now = quiz->sourceWords[i];
    const bool wrong = reviewed.spell.empty() && now.wordId != asked.wordId;
    if (wrong) reviewed = now;
    const int choice = wrong ? (quiz->correctChoiceIndex + 1) % 3 : quiz->correctChoiceIndex;
    ASSERT_TRUE(TapIn(quiz, "QuizContainer/Panel/Choice" + std::to_string(choice)));
    StepSeconds(1.1);
  }
  ASSERT_FALSE(reviewed.spell.empty());
  const std::string reviewedBefore = Counters(reviewed.wordId);
  StepSeconds(0.3);
  ASSERT_TRUE(TapIn(quiz, "QuizResultHUD/Content/ConfirmButton"));
  StepSeconds(0.3);
  EXPECT_TRUE(pool->isExausted);
  const VyrWord afterReview = *em->FloorWord(reviewed);
  EXPECT_EQ(afterReview.ungraspTimes, afterReview.learnedTimes);
  EXPECT_FALSE(afterReview.isFamiliar);
  EXPECT_FALSE(bp->isInEvent);

  // Until the save point the table keeps the old counters; the save point writes the answers.
  EXPECT_EQ(Counters(asked.wordId), askedBefore);
  Player::mainPlayer()->canSave = true;
  PlaceOn(ReachableNeighbour(Cell(station)));
  StepSeconds(0.5);
  ASSERT_TRUE(WalkTo(Cell(station)));
  ASSERT_TRUE(StepUntil([&] { return Toasted(SavePoint::kSavedTint); }, 5));
  EXPECT_NE(reviewedBefore, CountersOf(afterReview));
  EXPECT_EQ(Counters(reviewed.wordId), CountersOf(afterReview));
  EXPECT_EQ(Counters(asked.wordId), CountersOf(afterChoice));
  for (auto [word, before] : {std::pair{fillDoor->word, fillBefore}, std::pair{keyWord, keyBefore}}) {
    if (word.wordId != reviewed.wordId && word.wordId != asked.wordId) {
      EXPECT_EQ(Counters(word.wordId), before) << word.spell;
    }
  }
  EXPECT_NE(askedBefore, CountersOf(afterChoice));
}

}  // namespace
}  // namespace testing_support
