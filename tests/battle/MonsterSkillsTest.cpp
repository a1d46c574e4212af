#include <gtest/gtest.h>

#include "battle/MonsterActiveSkills.h"
#include "battle/MonsterHitSkills.h"
#include "tests/battle/SkillFixture.h"

using namespace Quillmere;

namespace {

// The player: 1000 health, attack 100, armour and resist 25 (both divisors 1.25). The
// monster: 1000 health of 2000. Skills come from the authored table.
class MonsterSkillsTest : public testing_support::SkillTest {
 protected:
  void Reset(int playerLevel = 1) {
    player_->ClearPropertyChangesFromSkill();
    monsterAgent->ClearPropertyChangesFromSkill();
    SetPlayer({.health = 1000, .attack = 100, .armor = 25, .magicResist = 25});
    player_->agentLevel = playerLevel;
    SetMonster({.health = 2000, .attack = 60});
    monsterAgent->SetHealth(1000);
    bp->SetRoleAnimTimeScale(1);
    ClearTexts();
  }
};

TEST_F(MonsterSkillsTest, EachActiveSkillOnThePlayer) {
  struct Case {
    int skillId;
    int health, monsterHealth, attack, armor, magicResist;
    float timeScale;
    const char* tints;
    int healthTwoSecondsLater;
  };
  const char* armourAndResist = "护甲\n降低|抗性\n降低";
  const std::vector<Case> cases = {
      // 120 / 1.25 and both defences down by 8.
      {101, 1000 - 96, 1000, 100, 17, 17, 1, armourAndResist, 1000 - 96},
      // 60 / 1.25, then 12 at once and once a second for four ticks.
      {102, 1000 - 48 - 12, 1000, 100, 25, 25, 1, "", 1000 - 48 - 4 * 12},
      // 90 / 1.25 and the animations at 0.8.
      {103, 1000 - 72, 1000, 100, 25, 25, 0.8f, "", 1000 - 72},
      // A tenth of the monster's 2000.
      {104, 1000, 1200, 100, 25, 25, 1, "", 1000},
      // 260 and 220 over 1.25, then 30 a second for three ticks.
      {105, 1000 - 208 - 176 - 30, 1000, 100, 25, 25, 1, "", 1000 - 208 - 176 - 90},
      // 200 / 1.25 magical, once a fight armour and attack down by 10.
      {106, 1000 - 160, 1000, 90, 15, 25, 1, "护甲\n降低|攻击\n降低", 1000 - 160},
      // 70 / 1.25, once a fight attack down by 5.
      {107, 1000 - 56, 1000, 95, 25, 25, 1, "攻击\n降低", 1000 - 56},
      // 110 / 1.25 magical.
      {108, 1000 - 88, 1000, 100, 25, 25, 1, "", 1000 - 88},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skillId);
    Reset();
    auto* skill = Generate<ActiveSkill>(c.skillId, 1);
    ASSERT_NE(skill, nullptr);
    skill->AffectAgents(monster, bp);
    EXPECT_EQ(player_->health(), c.health);
    EXPECT_EQ(monsterAgent->health(), c.monsterHealth);
    EXPECT_EQ(player_->attack(), c.attack);
    EXPECT_EQ(player_->armor(), c.armor);
    EXPECT_EQ(player_->magicResist(), c.magicResist);
    EXPECT_EQ(player_->attackChangeFromSkill + player_->armorChangeFromSkill + player_->magicResistChangeFromSkill,
              c.attack - 100 + c.armor - 25 + c.magicResist - 25);
    EXPECT_FLOAT_EQ(bp->GetRoleAnimTimeScaler(), c.timeScale);
    EXPECT_EQ(Tints(playerTexts), c.tints);
    StepSeconds(2.05, 0.05);
    StepSeconds(1.05, 0.05);
    EXPECT_EQ(player_->health(), c.healthTwoSecondsLater);
    skill->DestroySelf();
    Step();
  }
}

TEST_F(MonsterSkillsTest, HitSkillsGrowWithThePlayersLevel) {
  struct Case {
    int skillId, level;
    int attack, armor, magicResist;
    float timeScale;
    const char* tint;
  };
  const std::vector<Case> cases = {
      {109, 1, 97, 25, 25, 1, "攻击\n降低"},        // trunc(0.5 x 1 + 3)
      {109, 5, 95, 25, 25, 1, "攻击\n降低"},        // trunc(0.5 x 5 + 3)
      {110, 1, 100, 25, 25, 0.895f, "攻速\n降低"},  // 1 - 0.005 x 1 - 0.1
      {110, 5, 100, 25, 25, 0.875f, "攻速\n降低"},
      {111, 1, 100, 22, 25, 1, "护甲\n降低"},
      {111, 5, 100, 20, 25, 1, "护甲\n降低"},
      {112, 1, 100, 25, 22, 1, "抗性\n降低"},
      {112, 5, 100, 25, 20, 1, "抗性\n降低"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("skill " + std::to_string(c.skillId) + " player level " + std::to_string(c.level));
    Reset(c.level);
    auto* skill = Generate<TriggeredPassiveSkill>(c.skillId, 1);
    ASSERT_NE(skill, nullptr);
    EXPECT_TRUE(skill->hitTrigger);
    random_->PushInt(0);
    skill->HitTriggerCallBack(monster, bp);
    EXPECT_EQ(player_->attack(), c.attack);
    EXPECT_EQ(player_->armor(), c.armor);
    EXPECT_EQ(player_->magicResist(), c.magicResist);
    EXPECT_FLOAT_EQ(bp->GetRoleAnimTimeScaler(), c.timeScale);
    EXPECT_EQ(Tints(playerTexts), c.tint);
    // A failed chance changes nothing.
    Reset(c.level);
    random_->PushInt(99);
    skill->ClearOnceFlags();
    skill->HitTriggerCallBack(monster, bp);
    EXPECT_EQ(Tints(playerTexts), "");
    skill->DestroySelf();
  }
}

TEST_F(MonsterSkillsTest, OnceAFightAndLimitedUses) {
  // SiShen lowering only the attack, by 5; a second use only deals its damage.
  Reset();
  auto* reaper = Generate<SkillSiShen>(106, 1);
  reaper->attackDecrease = 5;
  reaper->armorDecrease = 0;
  reaper->AffectAgents(monster, bp);
  EXPECT_EQ(player_->attack(), 95);
  EXPECT_EQ(player_->armor(), 25);
  EXPECT_EQ(Tints(playerTexts), "攻击\n降低");
  reaper->AffectAgents(monster, bp);
  EXPECT_EQ(player_->attack(), 95);
  EXPECT_EQ(player_->health(), 1000 - 160 - 160);

  // EMoZhiLu with two overlays used three times: the defences fall twice.
  Reset();
  auto* skull = Generate<SkillEMoZhiLu>(101, 1);
  for (int i = 0; i < 3; ++i) skull->AffectAgents(monster, bp);
  EXPECT_EQ(player_->armor(), 25 - 16);
  EXPECT_EQ(player_->health(), 1000 - 96 - 103 - 110);  // 120 over 1.25, 1.17 and 1.09

  // GongSu at 0.01 and 0.1 against a level-10 player: 0.8, however often it succeeds.
  Reset(10);
  auto* slow = Generate<JiangDiGongSu>(110, 1);
  slow->fixedAttackSpeedDecreaseScaler = 0.01f;
  slow->fixedAttackSpeedDecrease = 0.1f;
  for (int i = 0; i < 3; ++i) {
    random_->PushInt(0);
    slow->HitTriggerCallBack(monster, bp);
  }
  EXPECT_FLOAT_EQ(bp->GetRoleAnimTimeScaler(), 0.8f);
  EXPECT_TRUE(slow->effectAnimTriggered);

  // HuJia once a fight.
  Reset();
  auto* armour = Generate<JiangDiHuJia>(111, 1);
  random_->PushInt(0);
  armour->HitTriggerCallBack(monster, bp);
  random_->PushInt(0);
  armour->HitTriggerCallBack(monster, bp);
  EXPECT_EQ(player_->armor(), 22);

  // The monster's fight end clears every mark, so it acts as new in its next fight.
  monster->activeSkills = {{reaper, 50}, {skull, 50}};
  monsterAgent->attachedTriggeredSkills = {slow, armour};
  monster->QuitFight();
  EXPECT_FALSE(reaper->hasTriggered);
  EXPECT_EQ(skull->triggeredCount, 0);
  EXPECT_FALSE(slow->effectAnimTriggered);
  EXPECT_FALSE(armour->isTriggered);
}

TEST_F(MonsterSkillsTest, ASlowingSkillNeverStopsThePlayer) {
  Reset();
  auto* earth = Generate<SkillHuangTuZhiLing>(103, 1);
  earth->actionSpeedDecrease = 1.5f;
  earth->AffectAgents(monster, bp);
  EXPECT_GT(bp->GetRoleAnimTimeScaler(), 0);
}

}  // namespace
