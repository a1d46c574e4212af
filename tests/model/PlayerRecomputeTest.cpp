/*
 * Checks how the player's current values are rebuilt from the base values, the equipped pieces and
 * their gemstones. Equipping and unloading trigger the rebuild themselves, while a test that
 * changes a base value directly has to call ResetBattleAgentProperties before reading the result.
 * The cases concentrate on limits, rounding and fallback values, and one compares the player's
 * rounding with a monster's.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/Monster.h"
#include "tests/model/ModelFixture.h"

namespace {

using namespace Quillmere;
using testing_support::ModelTest;

class PlayerRecomputeTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    MakePlayer();
  }
};

TEST_F(PlayerRecomputeTest, EachAddedPieceIsClampedOnItsOwn) {
  player_->originalMoveSpeed = 90;
  auto weapon = MakePiece(EquipmentType::Weapon, 30);
  auto ring = MakePiece(EquipmentType::Ring, -20);
  player_->EquipEquipment(weapon, 0);
  player_->EquipEquipment(ring, 5);
  // 90 + 30 is cut to 100 first, then 20 is taken off, giving 80. Clamping just the final sum
  // would give 100.
  EXPECT_EQ(player_->moveSpeed(), 80);
}

TEST_F(PlayerRecomputeTest, SumsBeyondTheIntRangeStopAtTheLargestValue) {
  // A damaged save may carry base values near the int limit; gains on top stay at it.
  constexpr int kMax = std::numeric_limits<int>::max();
  // Adding the weapon's 10 passes the limit by 5. Signed overflow is undefined in C++, so the sum
  // has to be limited before it wraps.
  player_->originalMaxHealth = kMax - 5;
  player_->originalAttack = kMax;
  auto weapon = MakePiece(EquipmentType::Weapon);
  weapon->maxHealthGain = 10;
  weapon->attackGain = kMax;
  PropertyGemstone gem;
  gem.attackGain = 1;
  weapon->attachedPropertyGemstones.push_back(gem);
  player_->EquipEquipment(weapon, 0);
  EXPECT_EQ(player_->maxHealth(), kMax);
  EXPECT_EQ(player_->attack(), kMax);
}

TEST_F(PlayerRecomputeTest, ChancesNeverEndAtZeroAndGemstonePercentsDivide) {
  player_->ResetBattleAgentProperties(false);
  // A chance of zero is stored as the smallest positive float, so comparing it with 0 fails.
  EXPECT_EQ(player_->crit(), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(player_->dodge(), std::numeric_limits<float>::denorm_min());

  auto ring = MakePiece(EquipmentType::Ring);
  PropertyGemstone gem;
  // critGain is a percentage and is divided by 100, giving 0.05, while armorGain is added as a
  // whole number.
  gem.critGain = 5;
  gem.armorGain = 4;
  ring->attachedPropertyGemstones.push_back(gem);
  PropertyChange change = player_->EquipEquipment(ring, 6);
  EXPECT_FLOAT_EQ(player_->crit(), 0.05f);
  EXPECT_EQ(player_->armor(), 4);
  EXPECT_EQ(change.armorChange, 4);
}

TEST_F(PlayerRecomputeTest, KeptHealthRoundsHalfToEvenWhileTheMonsterCuts) {
  struct Case { int health, oldMax, newMax, playerHealth, monsterHealth; };
  // 75 * 151 / 150 = 75.5 gives 76 for the player and 75 for the monster. 74 * 149 / 148 = 74.5
  // goes to the even 74, and 42.9 gives 43 against 42. An old maximum of 0 has no ratio to keep,
  // so health ends at 0.
  for (auto c : std::vector<Case>{{75, 150, 151, 76, 75}, {74, 148, 149, 74, 74}, {33, 100, 130, 43, 42}, {5, 0, 10, 0, 0}}) {
    SCOPED_TRACE(c.health);
    Monster* monster = Make("m")->AddComponent<Monster>();
    for (Agent* a : std::vector<Agent*>{player_, monster}) {
      a->originalMaxHealth = c.oldMax;
      a->ResetBattleAgentProperties(true);
      a->SetMaxHealth(c.oldMax);
      a->SetHealth(c.health);
      a->originalMaxHealth = c.newMax;
      // False keeps the share of health, measured against the maximum that was in force before
      // this call.
      a->ResetBattleAgentProperties(false);
    }
    EXPECT_EQ(player_->health(), c.playerHealth);
    EXPECT_EQ(monster->health(), c.monsterHealth);
  }
}

TEST_F(PlayerRecomputeTest, WeaponSetsTheAttackInterval) {
  EXPECT_FLOAT_EQ(player_->attackInterval(), 1.1f);
  auto weapon = MakePiece(EquipmentType::Weapon);
  weapon->attackSpeed = AttackSpeed::Fast;
  player_->AddItem(weapon, -1);
  player_->EquipEquipment(weapon, 0);
  EXPECT_FLOAT_EQ(player_->attackInterval(), 0.6f);
  player_->UnloadEquipment(weapon, 0, -1);
  EXPECT_EQ(player_->attackSpeed, AttackSpeed::Slow);
  EXPECT_EQ(player_->GetItemIndexInBag(weapon), 0);
  EXPECT_FALSE(weapon->equiped);

  // No known speed has the value 9, so the interval falls back to 1.1, the same as for Slow.
  player_->originalAttackSpeed = static_cast<AttackSpeed>(9);
  player_->ResetBattleAgentProperties(false);
  EXPECT_FLOAT_EQ(player_->attackInterval(), 1.1f);
}

}  // namespace
