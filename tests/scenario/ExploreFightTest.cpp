/*
 * Checks what a won fight gives the player and what a monster drops. The first test takes a
 * monster of a real floor through EnterFight and BattlePlayerWin, as an ordinary monster and as a
 * boss, and compares the player, the map and the event record with values taken beforehand. The
 * second calls GenerateRewardItem directly for a table of floors, luck values and monster ids.
 * Both replace the engine's random source with a scripted one, so numbers must be pushed in the
 * order in which the code draws them.
 */
#include "battle/BattleMonsterController.h"
#include "battle/BattlePlayerController.h"
#include "engine/core/Random.h"
#include "explore/MapMonster.h"
#include "explore_ui/ExploreUICotroller.h"
#include "model/Consumables.h"
#include "model/Equipment.h"
#include "model/MapEventsRecord.h"
#include "model/Monster.h"
#include "tests/explore/FloorFixture.h"

using namespace Quillmere;

namespace testing_support {
namespace {

// The driver's win step on a real floor, and the monster's drop roll with a scripted
// random source.
class ExploreFightTest : public FloorTest {
 protected:
  // Installs a fresh scripted source and returns a reference for pushing draws. The reference is
  // taken before the move, because the pointer is empty afterwards; it stays valid while Random
  // holds this source, so a later call to Script() ends its use.
  engine::ScriptedRandom& Script() {
    auto source = std::make_unique<engine::ScriptedRandom>();
    engine::ScriptedRandom& ref = *source;
    engine::Random::SetSource(std::move(source));
    return ref;
  }
  static Player& player() { return *Player::mainPlayer(); }
};

TEST_F(ExploreFightTest, AWinPaysGoldAndExperienceDropsTheItemAndRecordsTheBoss) {
  for (bool boss : {false, true}) {
    SCOPED_TRACE(boss ? "boss" : "monster");
    // The floor is entered again for the boss pass, since the first pass removed a monster from
    // it.
    ExploreManager* em = Enter(0, 3);
    ASSERT_TRUE(em && !Gen()->allMonstersInMap.empty());
    MapMonster* monster = Gen()->allMonstersInMap[0].Get();
    Monster* agent = monster->GetComponent<Monster>();
    ASSERT_TRUE(agent);
    agent->rewardGold = 7, agent->rewardExperience = 3, agent->isBoss = boss, agent->monsterId = 1;
    player().luckInMonsterTreasure = 1, player().extraLuckInMonsterTreasure = 0, player().experience = 0;
    engine::ScriptedRandom& random = Script();
    if (!boss) random.PushInt(9), random.PushInt(0);  // 9 < 10: a drop; 0: equipment
    // Position and totals are read before the fight because the win changes them. Expected gold is
    // the old total plus the reward of 7 plus the player's own bonus.
    const engine::Vector3 at = monster->transform()->position();
    const int gold = player().totalGold + 7 + player().extraGold();
    const int experience = 3 + player().extraExperience();
    const int defeated = player().totaldefeatMonsterCount;
    const size_t monsters = Gen()->allMonstersInMap.size();
    const size_t items = player().allItemsInBag.size();

    // The fight has to be entered first: it links the player to an enemy, and the win is expected
    // to clear that link and both state flags.
    em->EnterFight(monster->transform());
    EXPECT_EQ(em->battlePlayerCtr->enemy.Get(), static_cast<BattleAgentController*>(em->battleMonsterCtr.Get()));
    em->BattlePlayerWin({monster->transform()});

    EXPECT_EQ(player().totalGold, gold);
    EXPECT_EQ(player().experience, experience);
    EXPECT_EQ(player().totaldefeatMonsterCount, defeated + 1);
    EXPECT_EQ(Gen()->allMonstersInMap.size(), monsters - 1);
    EXPECT_NE(Gen()->mapWalkableInfoArray[int(at.x)][int(at.y)], 5);
    EXPECT_FALSE(em->battlePlayerCtr->isInFight || em->battlePlayerCtr->isInEvent || em->battlePlayerCtr->enemy);
    // With room in the bag the drop goes straight into it.
    ASSERT_EQ(player().allItemsInBag.size(), items + 1);
    auto* piece = dynamic_cast<Equipment*>(player().allItemsInBag.back().get());
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->equipmentGrade, boss ? 2 : 1);
    if (boss) {
      EXPECT_EQ(piece->quality, EquipmentQuality::Gold);
    }
    // A beaten boss is recorded as a triggered map event, an ordinary monster is not. The
    // monster's fields are read after the win, so the win must not destroy the object at once.
    EXPECT_EQ(MapEventsRecord::IsMapEventTriggered(GameManager::Instance()->gameDataCenter->mapEventsRecords(),
                                                   monster->mapIndex, monster->oriPos),
              boss);
  }
}

TEST_F(ExploreFightTest, TheDropRollFollowsFloorLuckAndBossRules) {
  // The first draw decides whether something drops, the second which kind: {4, 0} passes the limit
  // of 5 at luck 0 and gives equipment, {0, 3} gives a consumable. Boss cases script no draws;
  // there the parity of monsterId and the floor decide.
  struct Case {
    const char* name;
    bool boss;
    int monsterId, floor, luck;
    std::vector<int> draws;
    int grade;  // -1: nothing drops; 0 and above: equipment grade; -10 - g: consumable grade g
  };
  const std::vector<Case> cases = {
      {"luck 0 draw 4 drops, grade 3 equipment on floor 12", false, 1, 12, 0, {4, 0}, 3},
      {"luck 0 draw 5 drops nothing", false, 1, 12, 0, {5}, -1},
      {"a consumable of grade floor / 10", false, 1, 12, 0, {0, 3}, -11},
      {"luck 2 never drops", false, 1, 12, 2, {0}, -1},
      {"odd boss on floor 44: grade 9", true, 3, 44, 0, {}, 9},
      {"even boss on floor 12: grade 3000", true, 2, 12, 0, {}, 3000},
      {"odd boss on floor 49: grade 11", true, 3, 49, 0, {}, 11},
      {"odd boss on floor 50 asks a grade past the table", true, 3, 50, 0, {}, -1},
  };
  ExploreManager* em = Enter(0, 3);
  ASSERT_TRUE(em && !Gen()->allMonstersInMap.empty());
  MapMonster* monster = Gen()->allMonstersInMap[0].Get();
  Monster* agent = monster->GetComponent<Monster>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    agent->isBoss = c.boss, agent->monsterId = c.monsterId;
    // Only the level index changes; the loaded floor stays the same, because the roll reads the
    // index from the player. That lets one monster serve all cases.
    player().currentLevelIndex = c.floor, player().luckInMonsterTreasure = c.luck;
    player().extraLuckInMonsterTreasure = 0;
    // A new source per case keeps unused draws from leaking into the next one.
    engine::ScriptedRandom& random = Script();
    for (int d : c.draws) random.PushInt(d);
    std::shared_ptr<Item> drop = monster->GenerateRewardItem();
    // -1 has to be tested first: it is greater than -10 and would otherwise fall through to the
    // equipment branch.
    if (c.grade == -1) {
      EXPECT_EQ(drop, nullptr);
    } else if (c.grade <= -10) {
      auto* consumable = dynamic_cast<Consumables*>(drop.get());
      ASSERT_TRUE(consumable);
    } else {
      auto* piece = dynamic_cast<Equipment*>(drop.get());
      ASSERT_TRUE(piece);
      EXPECT_EQ(piece->equipmentGrade, c.grade);
    }
  }
}

}  // namespace
}  // namespace testing_support
