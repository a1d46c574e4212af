#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "battle/BattleMonsterController.h"
#include "explore/Billboard.h"
#include "explore/CharacterFragment.h"
#include "explore/Crystal.h"
#include "explore/DiaryPaper.h"
#include "explore/Exit.h"
#include "explore/GoldPack.h"
#include "explore/MapNPC.h"
#include "explore/PickableItem.h"
#include "explore/SavePoint.h"
#include "explore/Trap.h"
#include "explore/TreasureBox.h"
#include "explore_ui/BillboardHUD.h"
#include "explore_ui/DiaryView.h"
#include "explore_ui/EnterExitHUD.h"
#include "model/Item.h"
#include "model/SpecialItem.h"
#include "tests/scenario/FloorEventsPlay.h"
#include "words/QuizResultView.h"
#include "words/ReviewPool.h"
#include "words/WordRecordQuizView.h"

using namespace Quillmere;

namespace testing_support {
namespace {

// Whole floors of the shipped data set cleared through every kind of event on them, the
// characters excepted: each event is walked to through the open doors, word events are
// answered wrong and then right where a wrong answer leaves them standing, and by turns
// where either answer uses them up; then the floor is left by its stairs, which the boss
// unsealed. Level file 2 on floor 4 holds a switch and its doors, a billboard and both
// kinds of trap; level file 7 on floor 9 holds the key doors.
class FloorEventsClearedTest : public FloorPlayTest {
 protected:
  void SetUp() override {
    FloorPlayTest::SetUp();
    keepLettersAndDiary = true;  // every event, the letters and the page too
    SetFighter(*Player::mainPlayer(), 100000, 4000);
  }

  // One event of the floor, with what clearing it has shown.
  struct Pending {
    engine::Handle<MapEvent> event;
    engine::Vector2 cell;
    bool done = false;
  };

  // The floor's events to clear, the stairs up and the characters left out.
  std::vector<Pending> EventsToClear() {
    std::vector<Pending> out;
    for (MapEvent* e : Gen()->gameObject()->GetComponentsInChildren<MapEvent>()) {
      if (dynamic_cast<MapNPC*>(e) || dynamic_cast<CharacterSmallDetect*>(e)) continue;
      if (auto* door = dynamic_cast<Door*>(e); door && (door->isOpen || (typeid(*door) == typeid(Door) && door->isSwitchControledDoor)))
        continue;
      if (auto* exit = dynamic_cast<Exit*>(e); exit && exit->exitType == ExitType::ToNextLevel) continue;
      out.push_back({engine::Handle<MapEvent>(e), Cell(e)});
    }
    for (CharacterFragment* f : Gen()->characterFragmentContainer->gameObject()->GetComponentsInChildren<CharacterFragment>())
      out.push_back({engine::Handle<MapEvent>(f->characterSmallDetect.Get()), f->oriPos});
    return out;
  }

  // The keys a box or a fight gave on the way leave the bag, so the door meets a player
  // without one first.
  static void PutKeysAside() {
    Player& player = *Player::mainPlayer();
    const std::set<SpecialItemType> keys = {SpecialItemType::TieYaoShi, SpecialItemType::TongYaoShi,
                                            SpecialItemType::JinYaoShi, SpecialItemType::WanNengYaoShi,
                                            SpecialItemType::QiaoZhen};
    std::vector<std::shared_ptr<Item>> held;
    for (const auto& item : player.allSpecialItemsInBag)
      if (item && keys.count(item->specialItemType)) held.push_back(item);
    for (const auto& key : held) ASSERT_TRUE(player.RemoveItem(key, key->itemCount));
  }

  static int BagUnits() {
    int units = 0;
    for (const auto& item : Player::mainPlayer()->allItemsInBag) units += item->itemCount;
    return units;
  }

  // Wrong, right, wrong, ... for the events that either answer uses up.
  bool ByTurns() { return byTurns = !byTurns; }

  // Clears one event; done once it shows its outcome.
  void Clear(Pending& p) {
    MapEvent* e = p.event.Get();
    Player& player = *Player::mainPlayer();
    if (auto* monster = dynamic_cast<MapMonster*>(e)) {
      const engine::Handle<MapMonster> m(monster);
      const int defeated = player.totaldefeatMonsterCount;
      ASSERT_TRUE(Reach(monster, std::nullopt, true));
      ASSERT_TRUE(Settle());
      EXPECT_GT(player.totaldefeatMonsterCount, defeated);
      p.done = !m || !m->gameObject()->activeInHierarchy() || m->baCtr()->isDead;
    } else if (auto* keyDoor = dynamic_cast<KeyDoor*>(e)) {
      PutKeysAside();
      ASSERT_TRUE(Reach(keyDoor, std::nullopt, true));
      EXPECT_TRUE(Toasted("没有可用的钥匙"));
      player.AddItem(Item::NewItemWith(kIronKey, 2), -1);
      AnswerTwice(keyDoor, [&] { return keyDoor->isOpen; });
      p.done = keyDoor->isOpen;
    } else if (auto* door = dynamic_cast<Door*>(e)) {
      // A riddle can be answered wrong; the letter fill ends only once every letter is right.
      if (door->hasPuzzle) {
        AnswerTwice(door, [&] { return door->isOpen; });
      } else {
        ASSERT_TRUE(Reach(door, true, true));
        ASSERT_TRUE(Settle());
      }
      p.done = door->isOpen;
    } else if (auto* sw = dynamic_cast<PressSwitch*>(e)) {
      Door* controlled = At<Door>(sw->pairEventPos.x, sw->pairEventPos.y);
      AnswerTwice(sw, [&] { return sw->hasTriggered; });
      EXPECT_TRUE(controlled && controlled->isOpen);
      p.done = sw->hasTriggered;
    } else if (auto* crystal = dynamic_cast<Crystal*>(e)) {
      const bool right = ByTurns();
      const int points = player.skillNumLeft;
      ASSERT_TRUE(Reach(crystal, right, true));
      EXPECT_FALSE(WordPanelScript::HasAnswer());
      EXPECT_EQ(player.skillNumLeft, points + (right ? 1 : 0));
      p.done = crystal->isExausted;
    } else if (dynamic_cast<Trap*>(e)) {
      const int health = player.health();
      ASSERT_TRUE(StepOnto(p.cell, true));
      StepSeconds(3.2);  // the ticks of fire and poison
      p.done = player.health() < health;
    } else if (dynamic_cast<Billboard*>(e)) {
      ASSERT_TRUE(Reach(e, std::nullopt, true));
      ASSERT_TRUE(em->expUICtr->billboardHUD->gameObject()->activeInHierarchy());
      ASSERT_TRUE(TapButton(em->expUICtr->billboardHUD->closeButton));
      p.done = !bp->isInEvent;
    } else if (dynamic_cast<SavePoint*>(e)) {
      player.canSave = true;
      ASSERT_TRUE(StepOnto(p.cell, true));
      p.done = StepUntil([&] { return Toasted(SavePoint::kSavedTint); }, 5);
    } else if (dynamic_cast<DiaryPaper*>(e)) {
      ASSERT_TRUE(StepOnto(p.cell, true));
      ASSERT_TRUE(Settle());
      p.done = !p.event;  // a page goes once it has been read
    } else if (dynamic_cast<CharacterSmallDetect*>(e)) {
      const size_t letters = player.allCollectedCharacters.size();
      ASSERT_TRUE(StepOnto(p.cell, true));
      p.done = StepUntil([&] { return player.allCollectedCharacters.size() == letters + 1; }, 3);
    } else if (auto* exit = dynamic_cast<Exit*>(e)) {
      ASSERT_TRUE(Reach(exit, std::nullopt, true));
      p.done = Toasted("这里被一股奇怪的魔力封印着");  // the return is always sealed
      EXPECT_FALSE(bp->isInEvent);
    } else if (auto* pool = dynamic_cast<ReviewPool*>(e)) {
      ReviewTheFloor(pool);
      p.done = pool->isExausted;
    } else if (auto* lying = dynamic_cast<PickableItem*>(e)) {
      const int units = BagUnits();
      AnswerTwice(lying, [&] { return !lying->gameObject()->activeSelf(); });
      EXPECT_GT(BagUnits(), units);
      p.done = !lying->gameObject()->activeSelf();
    } else if (dynamic_cast<GoldPack*>(e) || dynamic_cast<Treasure*>(e)) {  // used up by either answer
      const bool right = ByTurns();
      const int gold = player.totalGold, units = BagUnits();
      ASSERT_TRUE(Reach(e, right, true));
      ASSERT_TRUE(Settle());
      EXPECT_FALSE(WordPanelScript::HasAnswer());
      if (dynamic_cast<GoldPack*>(e)) {
        EXPECT_EQ(player.totalGold > gold, right);
      } else {
        EXPECT_EQ(BagUnits() > units, right);
      }
      p.done = !e->gameObject()->activeSelf();
    } else {
      ADD_FAILURE() << "no way to clear " << typeid(*e).name();
    }
    WordPanelScript::Clear();
  }

  // A diary page or a letter walked over on the way to another event is read or taken; a
  // door opens with its pair.
  static bool ClearedOnTheWay(const Pending& p) {
    if (!p.event) return true;
    if (auto* door = dynamic_cast<Door*>(p.event.Get())) return door->isOpen;
    return dynamic_cast<CharacterSmallDetect*>(p.event.Get()) && !p.event->gameObject()->activeInHierarchy();
  }

  // The review quiz over the floor's words: declined once, which leaves the pool fresh,
  // then taken, its first question answered wrong and the others right.
  void ReviewTheFloor(ReviewPool* pool) {
    WordRecordQuizView* quiz = em->expUICtr->wordRecordQuizView.Get();
    ASSERT_TRUE(quiz);
    ASSERT_GE(em->expUICtr->wordRecords->size(), 3u) << "the words answered on the floor";
    ASSERT_TRUE(Reach(pool, std::nullopt, true));
    ASSERT_TRUE(quiz->enterQueryHUD->activeInHierarchy());
    ASSERT_TRUE(TapButton(quiz->cancelEnterButton));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(pool->isExausted);

    ASSERT_TRUE(Reach(pool, std::nullopt, true));
    ASSERT_TRUE(TapButton(quiz->confirmEnterButton));
    EXPECT_TRUE(pool->isExausted);
    const size_t questions = quiz->sourceWords.size();
    for (size_t asked = 0; asked < questions && quiz->quizContainer->activeInHierarchy(); ++asked) {
      const int choices = static_cast<int>(quiz->choiceButtons.size());
      const int tapped = asked == 0 ? (quiz->correctChoiceIndex + 1) % choices : quiz->correctChoiceIndex;
      ASSERT_TRUE(TapButton(quiz->choiceButtons[static_cast<size_t>(tapped)]));
      StepSeconds(1.1);
    }
    EXPECT_EQ(quiz->wrongWordsCount, 1);
    EXPECT_EQ(quiz->correctWordsCount, static_cast<int>(questions) - 1);
    ASSERT_TRUE(TapButton(quiz->quizResultHUD->confirmButton));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(quiz->gameObject()->activeInHierarchy());
  }

  // A wrong answer leaves the event as it was and a right one changes it.
  template <class Done>
  void AnswerTwice(MapEvent* e, Done changed) {
    ASSERT_TRUE(Reach(e, false, true));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(WordPanelScript::HasAnswer());
    EXPECT_FALSE(changed());
    ASSERT_TRUE(Reach(e, true, true));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(changed());
  }

  // Clears every event the player can get to through open doors, nearest first (the
  // review pool last), until none is left to clear.
  void ClearAll(std::vector<Pending>& pending) {
    for (size_t round = 0; round < 2 * pending.size() + 10; ++round) {
      Pending* next = nullptr;
      size_t best = 0;
      for (Pending& p : pending) {
        if (!p.done) p.done = ClearedOnTheWay(p);
        if (p.done || !ReachableThroughOpenDoors(p.cell)) continue;
        // The review pool last, over the words of the whole floor.
        const size_t steps = bp->navHelper->FindPath(bp->transform()->position(), {p.cell.x, p.cell.y, 0},
                                                     Gen()->mapWalkableInfoArray).size() +
                             (dynamic_cast<ReviewPool*>(p.event.Get()) ? 100000 : 0);
        if (!next || steps < best) next = &p, best = steps;
      }
      if (!next) return;
      SCOPED_TRACE(std::string(typeid(*next->event.Get()).name()) + " at " + std::to_string(int(next->cell.x)) + "," +
                   std::to_string(int(next->cell.y)));
      Clear(*next);
      if (HasFatalFailure()) return;
      EXPECT_TRUE(next->done);
      next->done = true;
    }
  }

  static constexpr int kIronKey = 604;
  bool byTurns = true;
};

TEST_F(FloorEventsClearedTest, EveryEventOfAFloorIsClearedAndTheFloorLeftByItsStairs) {
  struct Case {
    int floor, mapIndex;
  };
  for (Case c : {Case{4, 2}, Case{9, 7}}) {
    SCOPED_TRACE("floor " + std::to_string(c.floor) + ", level file " + std::to_string(c.mapIndex));
    ASSERT_TRUE(EnterFloor(c.floor, c.mapIndex));
    std::vector<Pending> pending = EventsToClear();
    ClearAll(pending);
    if (HasFatalFailure()) return;
    for (const Pending& p : pending)
      EXPECT_TRUE(p.done) << (p.event ? typeid(*p.event.Get()).name() : "gone") << " at " << p.cell.x << "," << p.cell.y;
    for (Door* door : Gen()->mapEventsContainer->gameObject()->GetComponentsInChildren<Door>())
      EXPECT_TRUE(door->isOpen) << Cell(door).x << "," << Cell(door).y;
    EXPECT_TRUE(Gen()->allMonstersInMap.empty());

    Exit* stairs = nullptr;
    for (Exit* e : All<Exit>())
      if (e->exitType == ExitType::ToNextLevel) stairs = e;
    ASSERT_TRUE(stairs && stairs->isOpen);  // the boss has fallen
    ASSERT_TRUE(Reach(stairs));
    ASSERT_TRUE(TapButton(em->expUICtr->enterExitHUD->enterButton));
    ASSERT_TRUE(StepUntil([&] { return em->exploreSceneReady && Player::mainPlayer()->currentLevelIndex == c.floor + 1; }, 10));
    em->ResetExploreData();
  }
}

}  // namespace
}  // namespace testing_support
