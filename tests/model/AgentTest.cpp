/*
 * Checks the rules that a battle agent's numbers keep, using Monster components. The tests cover
 * the limits applied by the setters, the recompute that adds the skill layer to the original
 * values, the state after loading a data record, and the merging of two property changes.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/Monster.h"
#include "model/PropertyChange.h"
#include "tests/model/ModelFixture.h"

namespace {

using namespace Quillmere;
using testing_support::ModelTest;

class AgentTest : public ModelTest {};

TEST_F(AgentTest, SettersClampEveryWrite) {
  Monster* m = Make("m")->AddComponent<Monster>();
  // Crit and dodge are held between 0 and 0.9. NaN has its own row because every ordering
  // comparison with it is false, so a simple range check could let it through; it must be stored
  // as 0.
  struct FloatCase { float written, stored; };
  for (auto c : std::vector<FloatCase>{{0.95f, 0.9f}, {-0.1f, 0}, {0.5f, 0.5f}, {0, 0}, {0.9f, 0.9f},
                                       {std::numeric_limits<float>::quiet_NaN(), 0}}) {
    SCOPED_TRACE(c.written);
    m->SetCrit(c.written);
    m->SetDodge(c.written);
    EXPECT_EQ(m->crit(), c.stored);
    EXPECT_EQ(m->dodge(), c.stored);
  }
  struct IntCase { int written, stored; };
  // Move speed is held between 20 and 100, so a low value rises to 20 and not to 0.
  for (auto c : std::vector<IntCase>{{5, 20}, {150, 100}, {20, 20}, {21, 21}}) {
    SCOPED_TRACE(c.written);
    m->SetMoveSpeed(c.written);
    EXPECT_EQ(m->moveSpeed(), c.stored);
  }
  m->SetAttack(-3);
  m->SetCritHurtScaler(-1);
  EXPECT_EQ(m->attack(), 0);
  EXPECT_EQ(m->critHurtScaler(), 0);

  m->SetMaxHealth(100);
  m->SetHealth(120);
  EXPECT_EQ(m->health(), 100);
  m->SetMaxHealth(50);
  EXPECT_EQ(m->health(), 100) << "a lowered maximum leaves health until it is next written";
  m->SetHealth(-5);
  EXPECT_EQ(m->health(), 0);
}

TEST_F(AgentTest, MonsterRecomputeKeepsRatioCutTowardZero) {
  struct Case { int health, oldMax, skillRaise, newHealth; };
  // Health keeps its share of the maximum: 33 of 100 with 30 added gives 33 * 130 / 100 = 42.9,
  // cut to 42. The last row starts from a maximum of 0, where there is no ratio to keep, and
  // health stays 0.
  for (auto c : std::vector<Case>{{50, 100, 30, 65}, {33, 100, 30, 42}, {0, 0, 30, 0}}) {
    SCOPED_TRACE(c.health);
    Monster* m = Make("m")->AddComponent<Monster>();
    m->originalMaxHealth = c.oldMax;
    m->originalMagicResist = 5;
    m->originalMagicResistDecrease = 1;
    m->ResetBattleAgentProperties(true);
    // Must follow the first recompute, since SetHealth limits the value to the current maximum.
    m->SetHealth(c.health);
    m->maxHealthChangeFromSkill = c.skillRaise;
    m->magicResistChangeFromSkill = 10;
    m->magicResistDecreaseChangeFromSkill = 4;
    PropertyChange change = m->ResetBattleAgentProperties(false);
    EXPECT_EQ(m->maxHealth(), c.oldMax + c.skillRaise);
    EXPECT_EQ(m->health(), c.newHealth);
    EXPECT_EQ(m->magicResist(), 15);
    EXPECT_EQ(m->magicResistDecrease(), 5);
    EXPECT_EQ(change.maxHealthChange, c.skillRaise);
    EXPECT_EQ(change.magicResistChange, 10);
  }
}

TEST_F(AgentTest, MonsterStartsFullAndClearingSkillLayerDoesNotRecompute) {
  Monster* m = Make("m")->AddComponent<Monster>();
  MonsterData data;
  data.monsterName = "slime";
  data.originalMaxHealth = 80;
  data.attackInterval = 1.5f;
  m->originalMaxMana = 20;
  m->InitializeWithMonsterData(data);
  EXPECT_EQ(m->health(), 80);
  EXPECT_EQ(m->mana(), 20);
  EXPECT_EQ(m->attackInterval(), 1.5f);
  EXPECT_EQ(m->physicalHurtScaler(), 1);
  EXPECT_EQ(m->ToString(), "[agent]:slime");

  m->attackChangeFromSkill = 7;
  m->ResetBattleAgentProperties(false);
  // Clearing zeroes the skill fields but leaves the current attack at 7.
  m->ClearPropertyChangesFromSkill();
  EXPECT_EQ(m->attack(), 7);
  EXPECT_EQ(m->attackChangeFromSkill, 0);
}

TEST_F(AgentTest, MergeAddsEveryField) {
  PropertyChange a(1, 2, 3, 4, 5, 6, 7, 8, 0.5f, 0.25f, 9, 10, 11, 5);
  PropertyChange b;
  b.extraExperienceChange = 3;
  EXPECT_EQ(PropertyChange::MergeTwoPropertyChange(a, b).extraExperienceChange, 8);
  // The arguments of a are all nonzero, so a field dropped by the merge would make this comparison
  // fail.
  EXPECT_EQ(PropertyChange::MergeTwoPropertyChange(a, PropertyChange()), a);
}

}  // namespace
