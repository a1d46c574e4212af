#include <gtest/gtest.h>

#include <functional>

#include "tests/battle/PlayerSkillFixture.h"

using namespace Quillmere;

namespace {

// The player (health 50 of 100, attack 20, magic attack 10, armour 50, mana 50, health
// recovery 3) against a monster (health 500, attack 20, armour 30, magic resist 20,
// dodge 0.05). The player's plain attack takes 15 + 8, the monster's takes 13.
class TriggeredSkillTest : public testing_support::PlayerSkillTest {
 protected:
  void Reset() {
    player_->ClearPropertyChangesFromSkill();
    monsterAgent->ClearPropertyChangesFromSkill();
    player_->originalMaxMana = 50;
    player_->originalHealthRecovery = 3;
    SetPlayer({.health = 100, .attack = 20, .magicAttack = 10, .armor = 50});
    player_->SetHealth(50);
    SetMonster({.health = 500, .attack = 20, .armor = 30, .magicResist = 20, .dodge = 0.05f});
    monsterTexts->tintTextList.clear();
  }
  std::string MonsterTint() const {
    return monsterTexts->tintTextList.empty() ? "" : monsterTexts->tintTextList.back()->text;
  }
};

TEST_F(TriggeredSkillTest, EachSkillActsAtItsMomentAtLevelOneAndFive) {
  enum class Moment { PlayerAttacks, MonsterAttacks, FightStarts };
  struct Case {
    const char* skill;
    int level;
    Moment moment;
    std::vector<int> draws;  // in the order the attack draws them
    std::function<void()> check;
  };
  Agent& p = *player_;
  Agent& m = *monsterAgent;
  using M = Moment;
  const std::vector<Case> cases = {
      // be hit: 30 % of the armour 50 back as true damage; 32 % and 40 %
      {"JueDuiFangYu", 1, M::MonsterAttacks, {99, 99, 31}, [&] { EXPECT_EQ(m.health(), 485); }},
      {"JueDuiFangYu", 1, M::MonsterAttacks, {99, 99, 39}, [&] { EXPECT_EQ(m.health(), 500); }},
      {"JueDuiFangYu", 5, M::MonsterAttacks, {99, 99, 39}, [&] { EXPECT_EQ(m.health(), 485); }},
      // be attacked: the enemy's attack falls by 2 a level before the hit
      {"KongJuQinXi", 1, M::MonsterAttacks, {31, 99, 99}, [&] {
         EXPECT_EQ(m.attack(), 18);
         EXPECT_EQ(m.attackChangeFromSkill, -2);
         EXPECT_EQ(MonsterTint(), "攻击降低");
         EXPECT_EQ(p.health(), 38);
       }},
      {"KongJuQinXi", 1, M::MonsterAttacks, {39, 99, 99}, [&] { EXPECT_EQ(m.attack(), 20); }},
      {"KongJuQinXi", 5, M::MonsterAttacks, {39, 99, 99}, [&] {
         EXPECT_EQ(m.attack(), 10);
         EXPECT_EQ(m.attackChangeFromSkill, -10);
       }},
      // hit: 25 %, the enemy's magic resist falls by 2 a level
      {"LongZhiNingShi", 1, M::PlayerAttacks, {99, 99, 24}, [&] {
         EXPECT_EQ(m.magicResist(), 18);
         EXPECT_EQ(m.magicResistChangeFromSkill, -2);
         EXPECT_EQ(MonsterTint(), "抗性降低");
       }},
      {"LongZhiNingShi", 5, M::PlayerAttacks, {99, 99, 24}, [&] { EXPECT_EQ(m.magicResist(), 10); }},
      {"LongZhiNingShi", 5, M::PlayerAttacks, {99, 99, 25}, [&] { EXPECT_EQ(m.magicResist(), 20); }},
      // be attacked: 50 %, 1 health a level for 3 attack a level
      {"ManNiuTuTeng", 1, M::MonsterAttacks, {49, 99, 99}, [&] {
         EXPECT_EQ(p.attack(), 23);
         EXPECT_EQ(p.attackChangeFromSkill, 3);
         EXPECT_EQ(p.health(), 50 - 1 - 13);
       }},
      {"ManNiuTuTeng", 5, M::MonsterAttacks, {49, 99, 99}, [&] {
         EXPECT_EQ(p.attack(), 35);
         EXPECT_EQ(p.health(), 50 - 5 - 13);
       }},
      // attack: 11 % and 15 %, the next attack without a wait
      {"ShanDianLianJi", 1, M::PlayerAttacks, {10, 99, 99}, [&] {
         EXPECT_EQ(player_->attackSpeed, AttackSpeed::NoInterval);
         EXPECT_EQ(player_->attackInterval(), 0.f);
       }},
      {"ShanDianLianJi", 1, M::PlayerAttacks, {14, 99, 99}, [&] { EXPECT_EQ(player_->attackSpeed, AttackSpeed::Slow); }},
      {"ShanDianLianJi", 5, M::PlayerAttacks, {14, 99, 99}, [&] { EXPECT_EQ(player_->attackSpeed, AttackSpeed::NoInterval); }},
      // hit: 4 true damage a level on every landed attack
      {"CuiRuoDaJi", 1, M::PlayerAttacks, {99, 99}, [&] { EXPECT_EQ(m.health(), 500 - 23 - 4); }},
      {"CuiRuoDaJi", 5, M::PlayerAttacks, {99, 99}, [&] { EXPECT_EQ(m.health(), 500 - 23 - 20); }},
      // hit: 6 % and 10 %, 30 % of the magic damage 8 plus the recovery 3
      {"AoShuJingJi", 1, M::PlayerAttacks, {99, 99, 5}, [&] { EXPECT_EQ(p.health(), 55); }},
      {"AoShuJingJi", 1, M::PlayerAttacks, {99, 99, 9}, [&] { EXPECT_EQ(p.health(), 50); }},
      {"AoShuJingJi", 5, M::PlayerAttacks, {99, 99, 9}, [&] { EXPECT_EQ(p.health(), 55); }},
      // be attacked: 2 mana a level for the recovery and 5 health a level
      {"ShenLuTuTeng", 1, M::MonsterAttacks, {31, 99, 99}, [&] {
         EXPECT_EQ(p.mana(), 48);
         EXPECT_EQ(p.health(), 50 + 8 - 13);
       }},
      {"ShenLuTuTeng", 5, M::MonsterAttacks, {39, 99, 99}, [&] {
         EXPECT_EQ(p.mana(), 40);
         EXPECT_EQ(p.health(), 50 + 28 - 13);
       }},
      // before the fight: the enemy's dodge falls by 0.02 a level, not below 0
      {"WanQuanJIanShi", 1, M::FightStarts, {}, [&] {
         EXPECT_NEAR(m.dodge(), 0.03f, 1e-6);
         EXPECT_FLOAT_EQ(m.dodgeChangeFromSkill, -0.02f);
       }},
      {"WanQuanJIanShi", 5, M::FightStarts, {}, [&] {
         EXPECT_NEAR(m.dodge(), 0.f, 1e-6);
         EXPECT_NEAR(m.dodgeChangeFromSkill, -0.05f, 1e-6);
       }},
      // hit: 6 % and 10 %, 30 % of the physical damage 15 plus the recovery 3 (7.5 to 8)
      {"XiXue", 1, M::PlayerAttacks, {99, 99, 5}, [&] { EXPECT_EQ(p.health(), 58); }},
      {"XiXue", 5, M::PlayerAttacks, {99, 99, 9}, [&] { EXPECT_EQ(p.health(), 58); }},
      // hit: 20 %, the enemy's armour falls by 2 a level
      {"YeXingBiaoJi", 1, M::PlayerAttacks, {99, 99, 19}, [&] {
         EXPECT_EQ(m.armor(), 28);
         EXPECT_EQ(m.armorChangeFromSkill, -2);
         EXPECT_EQ(MonsterTint(), "护甲降低");
       }},
      {"YeXingBiaoJi", 5, M::PlayerAttacks, {99, 99, 19}, [&] { EXPECT_EQ(m.armor(), 20); }},
      // hit: 15 %, a poison of 5 a level whose first tick lands at once
      {"ZhiMingJuDu", 1, M::PlayerAttacks, {99, 99, 14}, [&] { EXPECT_EQ(m.health(), 500 - 23 - 5); }},
      {"ZhiMingJuDu", 5, M::PlayerAttacks, {99, 99, 14}, [&] { EXPECT_EQ(m.health(), 500 - 23 - 25); }},
      {"ZhiMingJuDu", 5, M::PlayerAttacks, {99, 99, 15}, [&] { EXPECT_EQ(m.health(), 500 - 23); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.skill) + " at level " + std::to_string(c.level) + " drawing " +
                 (c.draws.empty() ? "" : std::to_string(c.draws.back())));
    Reset();
    ASSERT_NE(Learn(c.skill, c.level), nullptr);
    StartFight();
    for (int d : c.draws) random_->PushInt(d);
    switch (c.moment) {
      case M::PlayerAttacks: bp->normalAttack->ExcuteActiveSkillLogic(bp, monster); break;
      case M::MonsterAttacks: monster->normalAttack->ExcuteActiveSkillLogic(monster, bp); break;
      case M::FightStarts: bp->ExcuteBeforeFightSkillCallBacks(monster); break;
    }
    c.check();
    ForgetAll();
    bp->ClearAllSkillCallBacks();
  }
}

TEST_F(TriggeredSkillTest, ASkillFiresOncePerTriggerAndLeavesTheListsWhenForgottenInAFight) {
  Reset();
  Learn("CuiRuoDaJi");
  StartFight();
  StartFight();  // the lists are rebuilt, as after an equipment change in a fight
  EXPECT_EQ(bp->hitTriggerExcutors.size(), 1u);
  random_->PushInt(99), random_->PushInt(99);
  bp->normalAttack->ExcuteActiveSkillLogic(bp, monster);
  EXPECT_EQ(monsterAgent->health(), 500 - 23 - 4);

  bp->isInFight = true;
  ForgetAll();
  EXPECT_TRUE(bp->hitTriggerExcutors.empty());
  random_->PushInt(99), random_->PushInt(99);
  bp->normalAttack->ExcuteActiveSkillLogic(bp, monster);
  EXPECT_EQ(monsterAgent->health(), 500 - 2 * 23 - 4);
  bp->isInFight = false;
}

TEST_F(TriggeredSkillTest, ADodgedAttackSetsOffOnlyTheAttackAndBeAttackedSkills) {
  Reset();
  player_->originalDodge = 0.5f;
  player_->ResetBattleAgentProperties(false);
  Learn("KongJuQinXi");
  Learn("JueDuiFangYu");
  StartFight();
  for (int d : {0, 10}) random_->PushInt(d);  // the fear, then the dodge
  monster->normalAttack->ExcuteActiveSkillLogic(monster, bp);
  EXPECT_EQ(monsterAgent->attack(), 18);
  EXPECT_EQ(monsterAgent->health(), 500) << "no armour reflected";
  EXPECT_EQ(player_->health(), 50);
}

TEST_F(TriggeredSkillTest, TheBullTotemKeepsTheLastPointOfHealth) {
  struct Case {
    int level, health;
    int healthAfter, attackAfter;
    bool tint;
  };
  // At 3 health a cost of 10 takes 2 and gives near(0.2 x 10 x 3); at 1 health nothing is
  // given for nothing; a dead owner neither pays nor gains.
  const std::vector<Case> cases = {{10, 3, 1, 26, true}, {1, 1, 1, 20, true}, {1, 0, 0, 20, false}, {2, 80, 78, 26, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " at " + std::to_string(c.health));
    Reset();
    auto* totem = dynamic_cast<TriggeredPassiveSkill*>(Learn("ManNiuTuTeng", c.level));
    ASSERT_NE(totem, nullptr);
    player_->SetHealth(c.health);
    ClearTexts();
    random_->PushInt(0);
    totem->BeAttackedTriggerCallBack(bp, monster);
    EXPECT_EQ(player_->health(), c.healthAfter);
    EXPECT_EQ(player_->attack(), c.attackAfter);
    EXPECT_EQ(player_->attackChangeFromSkill, c.attackAfter - 20);
    EXPECT_EQ(Tints(playerTexts), c.tint ? "攻击\n提升" : "");
    ForgetAll();
  }
}

TEST_F(TriggeredSkillTest, GuardsAndRecordsShapeTheHeals) {
  Reset();
  // Too little mana: no chance is drawn.
  auto* deer = dynamic_cast<TriggeredPassiveSkill*>(Learn("ShenLuTuTeng"));
  player_->SetMana(1);
  random_->PushInt(0);
  deer->BeAttackedTriggerCallBack(bp, monster);
  EXPECT_EQ(player_->health(), 50);
  EXPECT_EQ(engine::Random::Range(0, 100), 0) << "the draw is still queued";
  ForgetAll();

  // A physical part that computed to 0 heals only the recovery.
  monsterAgent->originalArmor = 10000;
  monsterAgent->ResetBattleAgentProperties(false);
  Learn("XiXue");
  StartFight();
  for (int d : {99, 99, 0}) random_->PushInt(d);
  bp->normalAttack->ExcuteActiveSkillLogic(bp, monster);
  EXPECT_EQ(player_->physicalHurtToEnemy, 0);
  EXPECT_EQ(player_->health(), 53);
  ForgetAll();

  // Facing up or down, the lightning never fires.
  auto* lightning = dynamic_cast<TriggeredPassiveSkill*>(Learn("ShanDianLianJi"));
  bp->towards = MyTowards::Up;
  random_->PushInt(0);
  lightning->AttackTriggerCallBack(bp, monster);
  EXPECT_EQ(player_->attackSpeed, AttackSpeed::Slow);
}

TEST_F(TriggeredSkillTest, ANewPoisonReplacesTheRunningOne) {
  Reset();
  auto* poison = dynamic_cast<TriggeredPassiveSkill*>(Learn("ZhiMingJuDu"));
  random_->PushInt(0);
  poison->HitTriggerCallBack(bp, monster);
  EXPECT_EQ(monsterAgent->health(), 495);
  StepSeconds(1.05, 0.1);
  EXPECT_EQ(monsterAgent->health(), 490);
  random_->PushInt(0);
  poison->HitTriggerCallBack(bp, monster);  // the first stops after two ticks
  EXPECT_EQ(monsterAgent->health(), 485);
  StepSeconds(5, 0.1);
  EXPECT_EQ(monsterAgent->health(), 475);
}

}  // namespace
