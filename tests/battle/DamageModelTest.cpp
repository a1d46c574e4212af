/*
 * Checks damage and skill arithmetic by running skills directly on the two controllers, without
 * the driver. Each test sets stats, queues the needed draws, calls the skill and compares health,
 * the recorded hurt and the last text shown. Draws are consumed in order, so a case must queue
 * exactly those its path uses. Skills that hurt over time also need frames stepped between the
 * checks.
 */
#include <gtest/gtest.h>

#include "battle/ActiveDurativeHurt.h"
#include "battle/BattleMonsterUIController.h"
#include "battle/DurativeHurt.h"
#include "battle/FixHurt.h"
#include "battle/PropertyChangeSkill.h"
#include "tests/battle/FightFixture.h"

using namespace Quillmere;

namespace {

class DamageModelTest : public testing_support::FightTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because it creates the monster that receives the UI controller
    // below.
    FightTest::SetUp();
    engine::GameObject* plane = Make("MonsterPlane");
    texts = plane->AddComponent<ExploreTextManager>();
    monster->agentUICtr = plane->AddComponent<BattleMonsterUIController>();
  }
  // Both helpers return an empty string when nothing was shown, so a case can expect the absence
  // of a text.
  std::string LastTint() const { return texts->tintTextList.empty() ? "" : texts->tintTextList.back()->text; }
  std::string LastHurt() const { return texts->hurtTextList.empty() ? "" : texts->hurtTextList.back()->text; }
  ExploreTextManager* texts = nullptr;
};

TEST_F(DamageModelTest, ThePlainAttackReducesCritsAndDodges) {
  struct Case {
    const char* name;
    Stats attacker;
    int armorDecrease;
    Stats target;
    std::vector<int> draws;  // dodge, then crit
    int physical, magical, healthLost;
    const char* tint;
    const char* hurt;
  };
  // The hurt is attack x 100 / (100 + R), rounded down, where R is the armour less half the
  // decrease. Armour 50 and decrease 20 give R = 40 and 10000 / 140 = 71; decrease 7 halves to 3,
  // so R = 47 gives 68. Below R = -50 the factor stays at 2, its value at -50. With no physical
  // attack there is no critical draw.
  const std::vector<Case> cases = {
      {"armour 50 less half of 20", {.attack = 100}, 20, {.health = 500, .armor = 50}, {99, 99}, 71, 0, 71, "", "<color=white>71</color>"},
      {"a decrease of 7 counts 3", {.attack = 100}, 7, {.health = 500, .armor = 50}, {99, 99}, 68, 0, 68, "", "<color=white>68</color>"},
      {"no armour", {.attack = 100}, 0, {.health = 500}, {99, 99}, 100, 0, 100, "", "<color=white>100</color>"},
      {"R below -50 doubles", {.attack = 100}, 160, {.health = 500}, {99, 99}, 200, 0, 200, "", "<color=white>200</color>"},
      {"critical 7 x 1.5 is 10", {.attack = 7, .crit = 0.5f}, 0, {.health = 500}, {99, 10}, 10, 0, 10, "暴击", "<color=white>10</color>"},
      {"magic meets resist, never crits", {.magicAttack = 60, .crit = 0.9f}, 0, {.health = 500, .magicResist = 50}, {99}, 0, 40, 40, "", "<color=lightblue>40</color>"},
      {"a zero still takes one", {.attack = 1}, 0, {.health = 500, .armor = 100}, {99, 99}, 0, 0, 1, "", "<color=white>1</color>"},
      {"no attack at all", {}, 0, {.health = 500}, {99}, 0, 0, 0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetPlayer(c.attacker);
    player_->SetArmorDecrease(c.armorDecrease);
    SetMonster(c.target);
    // The value -1 is no possible result here, so a record the attack failed to write, or one left
    // from the case before, cannot pass.
    player_->physicalHurtToEnemy = player_->magicalHurtToEnemy = -1;
    texts->hurtTextList.clear();
    texts->tintTextList.clear();
    for (int d : c.draws) random_->PushInt(d);
    bp->normalAttack->ExcuteActiveSkillLogic(bp, monster);
    // The record holds the computed hurt, which may be less than the health lost: attack 1 against
    // armour 100 records 0 but takes 1.
    EXPECT_EQ(player_->physicalHurtToEnemy, c.physical);
    EXPECT_EQ(player_->magicalHurtToEnemy, c.magical);
    EXPECT_EQ(monsterAgent->health(), 500 - c.healthLost);
    EXPECT_EQ(LastTint(), c.tint);
    EXPECT_EQ(LastHurt(), c.hurt);
  }
}

TEST_F(DamageModelTest, ADodgeSkipsTheHitListsAndKeepsTheRecords) {
  std::vector<std::string> log;
  Recorder(player_, "player", &log);
  Recorder(monsterAgent, "monster", &log);
  SetPlayer({.attack = 10});
  SetMonster({.health = 50, .dodge = 0.5f});
  // Outside a started fight the lists must be filled by hand, once for each side with the roles
  // swapped, or the log would stay empty.
  bp->InitTriggeredPassiveSkillCallBacks(bp, monster);
  monster->InitTriggeredPassiveSkillCallBacks(monster, bp);
  // A marker value: a dodge must leave the record of the previous strike untouched.
  player_->physicalHurtToEnemy = 7;
  // 10 lies under the one-half dodge chance. The strike ends there, so no critical draw is queued.
  random_->PushInt(10);
  bp->normalAttack->ExcuteActiveSkillLogic(bp, monster);
  EXPECT_EQ(LastTint(), "闪避");
  EXPECT_EQ(monsterAgent->health(), 50);
  EXPECT_EQ(player_->physicalHurtToEnemy, 7);
  EXPECT_EQ(log, (std::vector<std::string>{"player:attack", "monster:beAttacked"}));
}

TEST_F(DamageModelTest, TheChanceTestDrawsAWholePercent) {
  struct Case {
    float chance;
    int successes;
  };
  for (Case c : std::vector<Case>{{0, 0}, {1, 100}, {0.25f, 25}, {-1, 0}}) {
    SCOPED_TRACE(c.chance);
    int successes = 0;
    // Each whole percent from 0 to 99 is drawn once, so the number of successes equals the chance
    // in percent. A negative chance never succeeds.
    for (int r = 0; r < 100; ++r) {
      random_->PushInt(r);
      successes += bp->normalAttack->isEffective(c.chance);
    }
    EXPECT_EQ(successes, c.successes);
  }
}

TEST_F(DamageModelTest, AMonsterChoosesByRunningSums) {
  auto* first = Make("First")->AddComponent<FixHurt>();
  auto* second = Make("Second")->AddComponent<FixHurt>();
  auto choices = [&](int w1, int w2) {
    monster->activeSkills = {{first, w1}, {second, w2}};
    int firstCount = 0;
    for (int r = 0; r < w1 + w2; ++r) {
      random_->PushInt(r);
      firstCount += monster->AutoRandomActiveSkill() == first;
    }
    return firstCount;
  };
  // The bound is inclusive: draws 0 to 50 pick the first skill, which makes 51. For the same
  // reason a first weight of 0 still wins on draw 0.
  EXPECT_EQ(choices(50, 50), 51);
  EXPECT_EQ(choices(0, 100), 1);
  monster->activeSkills.clear();
  // With no active skills to choose from, the monster falls back on its normal attack.
  EXPECT_EQ(monster->AutoRandomActiveSkill(), monster->normalAttack.Get());
}

TEST_F(DamageModelTest, FixedHurtIsReducedButNeverDodged) {
  SetPlayer({.magicAttack = 45});
  SetMonster({.health = 500, .armor = 60, .magicResist = 50, .dodge = 0.9f});
  auto* skill = Make("Heavy")->AddComponent<FixHurt>();
  skill->fixHurt = 80;
  skill->ExcuteActiveSkillLogic(bp, monster);
  // 80 x 100 / 160 is 50. No draw is queued although the dodge chance is 0.9.
  EXPECT_EQ(monsterAgent->health(), 450);
  // The magical kind works from the attacker's magic attack of 45, not from fixHurt: 45 x 100 /
  // 150 is 30.
  skill->hurtType = HurtType::Magical;
  skill->ExcuteActiveSkillLogic(bp, monster);
  EXPECT_EQ(monsterAgent->health(), 420);
  EXPECT_EQ(LastHurt(), "<color=lightblue>30</color>");
}

TEST_F(DamageModelTest, APropertyChangeActsOncePerFightUnlessItOverlays) {
  SetPlayer({.health = 100, .attack = 20});
  SetMonster({.health = 100, .attack = 20});
  auto* rage = Make("Rage")->AddComponent<PropertyChangeSkill>();
  rage->target = TargetAgent::Enemy;
  rage->change = 15;
  rage->ExcuteActiveSkillLogic(bp, monster);
  // The second call does nothing because hasTriggered is set, so attack is 20 + 15 and not 50.
  rage->ExcuteActiveSkillLogic(bp, monster);
  EXPECT_EQ(monsterAgent->attack(), 35);
  EXPECT_EQ(monsterAgent->attackChangeFromSkill, 15);
  EXPECT_EQ(LastTint(), "攻击\n提升");

  rage->hasTriggered = false;
  // A change of -0.5 leaves the attack at 35, yet the text reports a decrease: it follows the sign
  // of the change, not the result.
  rage->change = -0.5f;
  rage->ExcuteActiveSkillLogic(bp, monster);
  EXPECT_EQ(monsterAgent->attack(), 35);
  EXPECT_EQ(LastTint(), "攻击\n降低");

  rage->hasTriggered = false;
  // With overlay allowed, the two calls below both count, without hasTriggered being cleared
  // between them.
  rage->canOverlay = true;
  rage->propertyType = PropertyType::MaxHealth;
  rage->change = 50;
  monsterAgent->SetHealth(50);
  rage->ExcuteActiveSkillLogic(bp, monster);
  rage->ExcuteActiveSkillLogic(bp, monster);
  EXPECT_EQ(monsterAgent->maxHealth(), 200);
  EXPECT_EQ(monsterAgent->health(), 100);  // 50 x 150 / 100, then 75 x 200 / 150

  // An old maximum of 0 gives no ratio to scale the health by; the maximum still grows by 50 and
  // health ends at 0.
  monsterAgent->SetMaxHealth(0);
  rage->ExcuteActiveSkillLogic(bp, monster);
  EXPECT_EQ(monsterAgent->maxHealth(), 50);
  EXPECT_EQ(monsterAgent->health(), 0);
}

TEST_F(DamageModelTest, DamageOverTimeTicksAtOnceThenEverySecond) {
  SetMonster({.health = 100, .armor = 100});
  auto* burn = Make("Burn")->AddComponent<ActiveDurativeHurt>();
  burn->hurtBase = 15;
  burn->hurtDuration = 3;
  burn->ExcuteActiveSkillLogic(bp, monster);
  EXPECT_EQ(monsterAgent->health(), 85);  // unreduced
  StepSeconds(1.05, 0.1);
  EXPECT_EQ(monsterAgent->health(), 70);
  // A duration of 3 means three ticks, at 0, 1 and 2 s. Only one was left, so three more seconds
  // cost just 15.
  StepSeconds(3, 0.1);
  EXPECT_EQ(monsterAgent->health(), 55);

  auto* bleed = Make("Bleed")->AddComponent<DurativeHurt>();
  bleed->duration = 3;
  bleed->triggerProbability = 1;
  bleed->extraHurtBase = 10;
  bleed->durativeHurtBase = 2;
  bleed->skillLevel = 1;
  bleed->HitTriggerCallBack(bp, monster);
  // Half a second is short of the second tick, so the first run has cost just one tick when it is
  // replaced.
  StepSeconds(0.5, 0.1);
  bleed->HitTriggerCallBack(bp, monster);  // the first run stops; three new ticks
  // A tick is 10 + 2 x 1 = 12, so two first ticks take 55 to 31. The two left in the new run end
  // at 7.
  EXPECT_EQ(monsterAgent->health(), 31);
  StepSeconds(5, 0.1);
  EXPECT_EQ(monsterAgent->health(), 7);
  monsterAgent->SetHealth(50);
  bleed->HitTriggerCallBack(bp, monster);
  // The end of the fight stops the run, so only the immediate tick of 12 is lost.
  bleed->FightEndTriggerCallBack(bp, monster);
  StepSeconds(2, 0.1);
  EXPECT_EQ(monsterAgent->health(), 38);
}

}  // namespace
