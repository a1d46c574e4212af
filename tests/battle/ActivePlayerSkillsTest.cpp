#include <gtest/gtest.h>

#include <functional>

#include "battle/PlayerStrikeSkills.h"
#include "battle/PlayerSupportSkills.h"
#include "battle/Taozu.h"
#include "tests/battle/SkillFixture.h"

using namespace Quillmere;

namespace {

// The player: 1000 maximum health at 400, 200 maximum mana at 50, attack 100, magic attack
// 80, armour 50, resist 30, recoveries 5 and 3. The monster: 5000 health, attack 60,
// armour and resist 25 (both divisors 1.25).
class ActivePlayerSkillsTest : public testing_support::SkillTest {
 protected:
  void Reset() {
    player_->ClearPropertyChangesFromSkill();
    monsterAgent->ClearPropertyChangesFromSkill();
    player_->originalMaxMana = 200;
    player_->originalHealthRecovery = 5;
    player_->originalMagicRecovery = 3;
    SetPlayer({.health = 1000, .attack = 100, .magicAttack = 80, .armor = 50, .magicResist = 30});
    player_->SetHealth(400);
    player_->SetMana(50);
    SetMonster({.health = 5000, .attack = 60, .armor = 25, .magicResist = 25});
    monster->SetRoleAnimTimeScale(1);
    ClearTexts();
  }
};

// What a use leaves behind; unnamed values stay at the fixture's.
struct Outcome {
  int monsterHealth = 5000, health = 400, mana = 50, attack = 100, magicAttack = 80, armor = 50, magicResist = 30;
  float crit = 0;
  int monsterAttack = 60;
  float monsterTimeScale = 1;
  const char* playerTints = "";
  const char* monsterTints = "";
};

TEST_F(ActivePlayerSkillsTest, EachSkillAtLevelsOneAndFive) {
  struct Case {
    int skillId;
    int level;
    std::vector<int> draws;
    Outcome out;
  };
  const char* attackUp = "攻击\n提升";
  const std::vector<Case> cases = {
      // Juhezhan: (100 + 20L + 10) / 1.25; at level 5 a crit makes the attack 150.
      {1, 1, {99}, {.monsterHealth = 5000 - 104}},
      {1, 5, {10}, {.monsterHealth = 5000 - 208, .monsterTints = "暴击"}},
      // LingHunChongJi: 30L + 10 true damage and a slow of 5%.
      {2, 1, {}, {.monsterHealth = 5000 - 40, .monsterTimeScale = 0.95f}},
      {2, 5, {}, {.monsterHealth = 5000 - 160, .monsterTimeScale = 0.95f}},
      // HuoQiuShu: (80 + 40L + 30) / 1.25.
      {3, 1, {}, {.monsterHealth = 5000 - 120}},
      {3, 5, {}, {.monsterHealth = 5000 - 248}},
      // QiXueZhanJi: (100 + 15 + 25L) / 1.25, healing 40% of it plus 5.
      {4, 1, {}, {.monsterHealth = 5000 - 112, .health = 400 + 49}},
      {4, 5, {}, {.monsterHealth = 5000 - 192, .health = 400 + 81}},
      // BingLingShu: (80 + 20 + 25L) / 1.25 and the slow.
      {5, 1, {}, {.monsterHealth = 5000 - 100, .monsterTimeScale = 0.95f}},
      {5, 5, {}, {.monsterHealth = 5000 - 180, .monsterTimeScale = 0.95f}},
      // ChongFengNaHan: +3L attack, -2L for the enemy.
      {6, 1, {}, {.attack = 103, .monsterAttack = 58, .playerTints = attackUp, .monsterTints = "攻击\n降低"}},
      {6, 5, {}, {.attack = 115, .monsterAttack = 50, .playerTints = attackUp, .monsterTints = "攻击\n降低"}},
      // ShenShengZhuFu: 2% of L x armour + 50 + 5.
      {7, 1, {}, {.health = 400 + 56, .playerTints = "<color=green><size=55>56</size></color>"}},
      {7, 5, {}, {.health = 400 + 60, .playerTints = "<color=green><size=55>60</size></color>"}},
      // WuWeiFanJi: L x 6% x armour + 10 true damage, +4L armour.
      {8, 1, {}, {.monsterHealth = 5000 - 13, .armor = 54, .playerTints = "护甲\n提升"}},
      {8, 5, {}, {.monsterHealth = 5000 - 25, .armor = 70, .playerTints = "护甲\n提升"}},
      // XianJi: near(5% of 200 x L) + 5 armour and resist.
      {9, 1, {}, {.armor = 65, .magicResist = 45, .playerTints = "护甲提升|抗性提升"}},
      {9, 5, {}, {.armor = 105, .magicResist = 85, .playerTints = "护甲提升|抗性提升"}},
      // XieEZhiHun: L x 5% x 80 + 5 + 3 mana.
      {10, 1, {}, {.mana = 50 + 12, .playerTints = "<color=blue><size=55>12</size></color>"}},
      {10, 5, {}, {.mana = 50 + 28, .playerTints = "<color=blue><size=55>28</size></color>"}},
      // YeMan: 10L health for near(3% x L x 100 + 5) + 3 mana.
      {11, 1, {}, {.health = 390, .mana = 50 + 11}},
      {11, 5, {}, {.health = 350, .mana = 50 + 23}},
      // ZhanDouXuanYan: -2L armour, +0.4% L crit.
      {12, 1, {}, {.armor = 48, .crit = 0.004f, .playerTints = "护甲\n降低|暴击\n提升"}},
      {12, 5, {}, {.armor = 40, .crit = 0.02f, .playerTints = "护甲\n降低|暴击\n提升"}},
      // ZhiLiaoShu: 100 + 20L + 5.
      {13, 1, {}, {.health = 400 + 125}},
      {13, 5, {}, {.health = 400 + 205}},
      // ZuZhouDuCi: (30 + 30L + 100) / 1.25, +3L magic attack.
      {14, 1, {}, {.monsterHealth = 5000 - 128, .magicAttack = 83, .playerTints = "魔攻\n提升"}},
      {14, 5, {}, {.monsterHealth = 5000 - 224, .magicAttack = 95, .playerTints = "魔攻\n提升"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("skill " + std::to_string(c.skillId) + " level " + std::to_string(c.level));
    Reset();
    auto* skill = Generate<ActiveSkill>(c.skillId, c.level);
    ASSERT_NE(skill, nullptr);
    for (int d : c.draws) random_->PushInt(d);
    skill->AffectAgents(bp, monster);
    const Outcome& o = c.out;
    EXPECT_EQ(monsterAgent->health(), o.monsterHealth);
    EXPECT_EQ(player_->health(), o.health);
    EXPECT_EQ(player_->mana(), o.mana);
    EXPECT_EQ(player_->attack(), o.attack);
    EXPECT_EQ(player_->magicAttack(), o.magicAttack);
    EXPECT_EQ(player_->armor(), o.armor);
    EXPECT_EQ(player_->magicResist(), o.magicResist);
    EXPECT_FLOAT_EQ(player_->crit(), o.crit);
    EXPECT_EQ(monsterAgent->attack(), o.monsterAttack);
    EXPECT_FLOAT_EQ(monster->GetRoleAnimTimeScaler(), o.monsterTimeScale);
    // Every lasting change is in the skill-change layer, so the fight's end undoes it.
    EXPECT_EQ(player_->attackChangeFromSkill, o.attack - 100);
    EXPECT_EQ(player_->magicAttackChangeFromSkill, o.magicAttack - 80);
    EXPECT_EQ(player_->armorChangeFromSkill, o.armor - 50);
    EXPECT_EQ(player_->magicResistChangeFromSkill, o.magicResist - 30);
    EXPECT_FLOAT_EQ(player_->critChangeFromSkill, o.crit);
    EXPECT_EQ(monsterAgent->attackChangeFromSkill, o.monsterAttack - 60);
    if (std::string(o.playerTints) != "") { EXPECT_EQ(Tints(playerTexts), o.playerTints); }
    EXPECT_EQ(Tints(monsterTexts), o.monsterTints);
    skill->DestroySelf();
  }
}

TEST_F(ActivePlayerSkillsTest, EdgesOfTheSkills) {
  // Juhezhan with crit 0.9 and its 0.3: every draw crits.
  Reset();
  player_->SetCrit(0.9f);
  random_->PushInt(99);
  Generate<ActiveSkill>(1, 1)->AffectAgents(bp, monster);
  EXPECT_EQ(Tints(monsterTexts), "暴击");

  // LingHunChongJi three times: 0.95, 0.9025, about 0.857; the scale stays once a use
  // would bring it under 0.6.
  Reset();
  auto* soul = Generate<ActiveSkill>(2, 1);
  const float scales[] = {0.95f, 0.9025f, 0.857375f};
  for (float s : scales) {
    soul->AffectAgents(bp, monster);
    EXPECT_NEAR(monster->GetRoleAnimTimeScaler(), s, 1e-5);
  }
  monster->SetRoleAnimTimeScale(0.62f);
  soul->AffectAgents(bp, monster);
  EXPECT_FLOAT_EQ(monster->GetRoleAnimTimeScaler(), 0.62f);

  // HuoQiuShu against R of -80: the divisor is 0.5 and the damage doubles.
  Reset();
  monsterAgent->SetMagicResist(0);
  player_->SetMagicResistDecrease(160);
  Generate<ActiveSkill>(3, 1)->AffectAgents(bp, monster);
  EXPECT_EQ(monsterAgent->health(), 5000 - 300);

  // YeMan at 5 health with a cost of 20: down to 1, the variable mana scaled by 4/20:
  // near(0.03 x 0.4 x 100 + 5) + 3 = 9.
  Reset();
  player_->SetHealth(5);
  Generate<ActiveSkill>(11, 2)->AffectAgents(bp, monster);
  EXPECT_EQ(player_->health(), 1);
  EXPECT_EQ(player_->mana(), 50 + 9);
  // At 1 health nothing is taken and only the fixed mana comes: 5 + 3.
  Generate<ActiveSkill>(11, 2)->AffectAgents(bp, monster);
  EXPECT_EQ(player_->health(), 1);
  EXPECT_EQ(player_->mana(), 50 + 9 + 8);

  // ZhanDouXuanYan at 3 armour with a decrease of 10: armour 0, the layer -3.
  Reset();
  player_->SetArmor(3);
  Generate<ActiveSkill>(12, 5)->AffectAgents(bp, monster);
  EXPECT_EQ(player_->armor(), 0);
  EXPECT_EQ(player_->armorChangeFromSkill, -3);
}

TEST_F(ActivePlayerSkillsTest, DescriptionsAtLevelOne) {
  Reset();
  const std::vector<std::pair<int, std::string>> cases = {
      {1, "本次攻击提升30%暴击率,并造成<color=white>(物理攻击+技能等级×20+10)</color><color=red>130</color>点物理伤害，该技能可触发暴击"},
      {2, "造成<color=white>(技能等级×30+10)</color><color=red>40</color>的真实伤害,并降低敌人5%的攻速，可叠加"},
      {3, "造成<color=white>(魔法攻击+技能等级×40+30)</color><color=red>150</color>点魔法伤害"},
      {4, "造成<color=white>(物理攻击+技能等级×25+15)</color><color=red>140</color>点物理伤害,并将所造成伤害的40%转化为自身生命"},
      {5, "造成<color=white>(魔法攻击+技能等级×25+20)</color><color=red>125</color>的魔法伤害,同时降低敌人5%的攻速，可叠加"},
      {6, "降低敌人<color=white>(技能等级×2)</color><color=red>2</color>的物理攻击,同时提升自己<color=white>(技能等级×3)</color><color=red>3</color>的物理攻击至战斗结束,可叠加"},
      {7, "回复<color=white>(技能等级×护甲×2%+50)</color><color=red>51</color>的生命"},
      {8, "造成<color=white>(技能等级×6%×护甲+10)</color><color=red>13</color>的真实伤害，同时提高自身<color=white>(技能等级×4)</color><color=red>4</color>的护甲至战斗结束，可叠加"},
      {9, "提升<color=white>(魔法上限×技能等级×5%+5)</color><color=red>15</color>的护甲和抗性至战斗结束,可叠加"},
      {10, "主动回复<color=white>(魔法攻击×技能等级×5%+5)</color><color=red>9</color>的魔法值"},
      {11, "消耗<color=white>(技能等级x10)</color><color=red>10</color>的生命，回复<color=white>(技能等级x物理攻击x3%+5)</color><color=red>8</color>的魔法"},
      {12, "降低自身<color=white>(技能等级×2)</color><color=red>2</color>的护甲，提高<color=white>(技能等级×0.4%)</color><color=red>0.4%</color>的暴击率至战斗结束，可叠加"},
      {13, "回复<color=white>(技能等级×20+100)</color><color=red>120</color>的生命"},
      {14, "造成<color=white>(物理攻击+技能等级x30+30)</color><color=red>160</color>点物理伤害，并提升自身<color=white>(技能等级x3)</color><color=red>3</color>的魔法攻击，可叠加"},
      {15, "使用后在1秒后可以脱离战斗，并在<color=white>(技能等级×1+5)</color><color=red>6</color>步内处于隐身状态"},
  };
  for (const auto& [id, text] : cases) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Generate<Skill>(id, 1)->GetDisplayDescription(), text);
  }
}

}  // namespace

namespace {

class CastSkillTest : public ActivePlayerSkillsTest {
 protected:
  void StartFight() {
    driver->EnterFight(monster->transform());
    driver->PlayerAndMonsterStartFight();
  }
};

TEST_F(CastSkillTest, ACastTakesItsManaAtOnceAndLandsAtTheHitUndodged) {
  Reset();
  monsterAgent->SetDodge(1);
  auto* fireball = Generate<ActiveSkill>(3, 1);
  StartFight();
  bp->UseSkill(fireball);
  EXPECT_EQ(player_->mana(), 50 - 20);
  EXPECT_TRUE(bp->isInSkillAttackAnimBeforeHit);
  StepSeconds(0.35, 0.05);
  EXPECT_EQ(monsterAgent->health(), 5000);
  StepSeconds(0.1, 0.05);
  EXPECT_FALSE(bp->isInSkillAttackAnimBeforeHit);
  EXPECT_EQ(monsterAgent->health(), 5000 - 120);
  EXPECT_EQ(Tints(monsterTexts), "");  // never dodged
}

TEST_F(CastSkillTest, TheEscapeLeavesAtOnceAndSlipsAwayWhenTheBarIsFull) {
  Reset();
  player_->SetMana(200);
  auto* shout = Generate<ActiveSkill>(6, 1);
  auto* escape = Generate<ActiveSkill>(15, 1);
  auto* fireball = Generate<ActiveSkill>(3, 1);
  StartFight();
  shout->AffectAgents(bp, monster);
  bp->UseSkill(escape);
  EXPECT_EQ(player_->mana(), 200 - 10);
  StepSeconds(0.45, 0.05);
  EXPECT_FALSE(bp->isInFight);
  EXPECT_TRUE(bp->isInEscaping);
  EXPECT_TRUE(monster->isInFight);
  // No cast while the bar runs, and no mana spent on one.
  bp->UseSkill(fireball);
  EXPECT_EQ(player_->mana(), 200 - 10);
  StepSeconds(1.0, 0.05);
  EXPECT_FALSE(bp->isInEscaping);
  EXPECT_FALSE(monster->isInFight);
  EXPECT_FALSE(bp->enemy);
  EXPECT_EQ(bp->fadeStepsLeft(), 6);
  // Neither side keeps the shout's changes.
  EXPECT_EQ(player_->attack(), 100);
  EXPECT_EQ(player_->attackChangeFromSkill, 0);
  EXPECT_EQ(monsterAgent->attack(), 60);
  EXPECT_EQ(monsterAgent->attackChangeFromSkill, 0);
  StepSeconds(0.2, 0.05);
  EXPECT_FALSE(bp->escapeFromFight);  // cleared again by the position fix
}

TEST_F(CastSkillTest, TheEscapeKeepsALongerStealthAndEndsWithADeathDuringItsBar) {
  Reset();
  auto* escape = Generate<ActiveSkill>(15, 1);
  StartFight();
  bp->SetFadeStepsLeft(30);
  escape->AffectAgents(bp, monster);
  StepSeconds(1.1, 0.05);
  EXPECT_EQ(bp->fadeStepsLeft(), 30);

  Reset();
  bp->SetFadeStepsLeft(0);
  StartFight();
  escape->AffectAgents(bp, monster);
  EXPECT_TRUE(bp->isInEscaping);
  player_->SetHealth(0);
  bp->AgentDie();
  EXPECT_FALSE(bp->isInEscaping);
  StepSeconds(1.1, 0.05);
  EXPECT_EQ(bp->fadeStepsLeft(), 0);  // the bar stopped: no escape step ran
}

}  // namespace
