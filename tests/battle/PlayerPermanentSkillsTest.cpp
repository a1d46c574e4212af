/*
 * Learns skills with permanent bonuses one at a time and measures what they add to the player's
 * properties, then checks the texts that describe them. The fixture sets the original values from
 * which the properties are recomputed; a bonus sits on top of them and has to vanish with its
 * skill. Learning, upgrading and forgetting go through the player's own operations, while the text
 * test reads the templates and needs no learned skill. Skills are forgotten between measurements
 * so that their bonuses do not mix.
 */
#include <gtest/gtest.h>

#include <functional>

#include "model/PlayerData.h"
#include "tests/battle/PlayerSkillFixture.h"

using namespace Quillmere;

namespace {

class PermanentSkillTest : public testing_support::PlayerSkillTest {
 protected:
  void SetUp() override {
    PlayerSkillTest::SetUp();
    // A move speed other than 0 is needed for JiSu, whose bonus is a share of it: 2% of 50 is the
    // 1 expected at level 1.
    player_->originalMoveSpeed = 50;
    player_->originalMaxMana = 100;
    player_->originalHealthRecovery = 2;
    player_->originalMagicRecovery = 2;
    SetPlayer({.health = 100, .attack = 10, .armor = 10, .magicResist = 10, .crit = 0.1f, .dodge = 0.1f});
  }
};

TEST_F(PermanentSkillTest, EachBonusFollowsItsLevelThroughASaveAndIsGoneWhenForgotten) {
  using Get = std::function<double(const Player&)>;
  struct Case {
    const char* skill;
    // Returning double lets integer and float properties share one table.
    Get get;
    double level1, level5;
  };
  // The two numbers are differences from the player without the skill. Most grow fivefold from
  // level 1 to 5, but JiXianZhiHui and XinZangQiangHua follow level x 3 + 5, hence 8 and 20. Rates
  // are fractions (5% is 0.05), while the two luck values count whole percents (2% is 2).
  const std::vector<Case> cases = {
      {"JianShiWuZhuang", [](const Player& p) { return p.armor(); }, 8, 40},
      {"JingShenJiZhong", [](const Player& p) { return p.magicResist(); }, 10, 50},
      {"JingZhunDaJi", [](const Player& p) { return p.critHurtScaler(); }, 0.05, 0.25},
      {"JiSu", [](const Player& p) { return p.moveSpeed(); }, 1, 5},
      {"JiXianZhiHui", [](const Player& p) { return p.magicRecovery(); }, 8, 20},
      {"PoJia", [](const Player& p) { return p.armorDecrease(); }, 6, 30},
      {"QiJiShengZhang", [](const Player& p) { return p.extraExperience(); }, 5, 25},
      {"CanYing", [](const Player& p) { return p.dodge(); }, 0.01, 0.05},
      {"AoShuChuanTou", [](const Player& p) { return p.magicResistDecrease(); }, 6, 30},
      {"ShenQuQiangHua", [](const Player& p) { return p.maxHealth(); }, 100, 500},
      {"Shuangjianzitai", [](const Player& p) { return p.crit(); }, 0.01, 0.05},
      {"TanLanLueDuo", [](const Player& p) { return p.extraLuckInMonsterTreasure; }, 2, 10},
      {"TouNaoQiangHua", [](const Player& p) { return p.maxMana(); }, 30, 150},
      {"TouQie", [](const Player& p) { return p.extraGold(); }, 1, 5},
      {"XingYunJiaCheng", [](const Player& p) { return p.extraLuckInOpenTreasure; }, 2, 10},
      {"XinZangQiangHua", [](const Player& p) { return p.healthRecovery(); }, 8, 20},
      {"YongWangZhiQian", [](const Player& p) { return p.attack(); }, 5, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    // Measured before learning and again for each skill, so the table does not depend on the
    // fixture's base values, apart from JiSu's share of the move speed.
    const double base = c.get(*player_);
    // Learn also leaves skillNumLeft at 100, ahead of the upgrades to level 5 below.
    Skill* skill = Learn(c.skill);
    ASSERT_NE(skill, nullptr);
    EXPECT_NEAR(c.get(*player_) - base, c.level1, 1e-5);
    while (skill->skillLevel < 5) player_->UpgradeSkill(skill);
    EXPECT_NEAR(c.get(*player_) - base, c.level5, 1e-5);

    // The copy has to be made while the skill is still learned at level 5, because the next two
    // calls take the bonus away.
    const PlayerData saved(*player_);
    player_->ClearAttachedSkills();
    player_->ResetBattleAgentProperties(false);
    // Back at the base without forgetting: the bonus comes from the attached skill at each
    // recompute and is not written into the original values.
    EXPECT_NEAR(c.get(*player_), base, 1e-5);
    player_->SetUpPlayerWithPlayerData(&saved);
    EXPECT_NEAR(c.get(*player_) - base, c.level5, 1e-5) << "after loading the save";

    // Exactly one skill, so loading neither lost nor doubled it. It is fetched from the list again
    // because the skills were cleared and loaded since the pointer above was taken.
    ASSERT_EQ(player_->allLearnedSkills.size(), 1u);
    player_->ForgetSkill(player_->allLearnedSkills[0].Get());
    EXPECT_NEAR(c.get(*player_), base, 1e-5) << "after forgetting";
    // The record has to empty along with the list of learned skills, not just the bonus disappear.
    EXPECT_TRUE(player_->allLearnedSkillsRecord.empty());
  }
}

TEST_F(PermanentSkillTest, TheSettersAndTheRecomputeBoundTheBonuses) {
  // Speed: one attack class more, VeryFast at most; move speed capped at 100.
  Learn("JiSu");
  EXPECT_EQ(player_->attackSpeed, AttackSpeed::Medium);
  // The originals change after the skill was learned, so the recompute has to be called by hand.
  // Without the cap, 100 plus 2% would give 102.
  player_->originalMoveSpeed = 100;
  player_->originalAttackSpeed = AttackSpeed::VeryFast;
  player_->ResetBattleAgentProperties(false);
  EXPECT_EQ(player_->moveSpeed(), 100);
  EXPECT_EQ(player_->attackSpeed, AttackSpeed::VeryFast);
  ForgetAll();

  // Level 5 adds 0.05, which would make 0.93; the dodge is held at 0.9.
  player_->originalDodge = 0.88f;
  Learn("CanYing", 5);
  EXPECT_FLOAT_EQ(player_->dodge(), 0.9f);
  ForgetAll();

  // Luck is set, not added: the same after a second recompute.
  Learn("TanLanLueDuo", 3);
  // Level 3 gives 3 x 2 = 6. Adding on every recompute would show 12 here.
  player_->ResetBattleAgentProperties(false);
  EXPECT_EQ(player_->extraLuckInMonsterTreasure, 6);
  ForgetAll();
  EXPECT_EQ(player_->extraLuckInMonsterTreasure, 0);

  // Forgetting the health bonus keeps health in ratio.
  Learn("ShenQuQiangHua");
  EXPECT_EQ(player_->maxHealth(), 200);
  // 150 of 200 is three quarters, so once the maximum is back at 100 the health has to be 75.
  // Clamping alone would leave 100.
  player_->SetHealth(150);
  ForgetAll();
  EXPECT_EQ(player_->maxHealth(), 100);
  EXPECT_EQ(player_->health(), 75);
}

TEST_F(PermanentSkillTest, TheDescriptionsAtLevelOne) {
  struct Case {
    const char* skill;
    const char* text;
  };
  // The white part is the formula and stays the same at every level; the red part is its value,
  // here for level 1. For example level x 2% + 30% shows 32%. Skills that act on a trigger are
  // listed after the permanent ones.
  const std::vector<Case> cases = {
      {"JianShiWuZhuang", "永久提升<color=white>(技能等级×8)</color><color=red>8</color>的护甲"},
      {"JingShenJiZhong", "永久提升<color=white>(技能等级×10)</color><color=red>10</color>的抗性"},
      {"JingZhunDaJi", "永久提升<color=white>(技能等级×5%)</color><color=red>5%</color>的暴击伤害"},
      {"JiSu", "永久提升<color=white>(技能等级×2%)</color><color=red>2%</color>的行走速度，永久提升一个等级的攻击速度(攻速最多可提升至极快)"},
      {"JiXianZhiHui", "永久提高<color=white>(技能等级×3+5)</color><color=red>8</color>的魔法回复"},
      {"PoJia", "永久提升<color=white>(技能等级×6)</color><color=red>6</color>的护甲穿透"},
      {"QiJiShengZhang", "永久提升<color=white>(技能等级×5)</color><color=red>5</color>的额外经验"},
      {"CanYing", "永久提升<color=white>(技能等级×1%)</color><color=red>1%</color>的闪避率"},
      {"AoShuChuanTou", "永久提高<color=white>(技能等级×6)</color><color=red>6</color>的抗性穿透"},
      {"ShenQuQiangHua", "永久提升<color=white>(技能等级×100)</color><color=red>100</color>的生命上限"},
      {"Shuangjianzitai", "永久提升<color=white>(技能等级×1%)</color><color=red>1%</color>的暴击率"},
      {"TanLanLueDuo", "永久提高<color=white>(技能等级×2%)</color><color=red>2%</color>怪物掉落物品的概率"},
      {"TouNaoQiangHua", "永久提升<color=white>(技能等级×30)</color><color=red>30</color>的最大魔法"},
      {"TouQie", "永久提升<color=white>(技能等级×1)</color><color=red>1</color>的额外金币"},
      {"XingYunJiaCheng", "永久提高<color=white>(技能等级×2%)</color><color=red>2%</color>普通宝箱开出金色装备的概率"},
      {"XinZangQiangHua", "永久提高<color=white>(技能等级×3+5)</color><color=red>8</color>的生命回复"},
      {"YongWangZhiQian", "永久提升<color=white>(技能等级×5)</color><color=red>5</color>的物理攻击"},
      {"JueDuiFangYu", "每次受到攻击时有<color=white>(技能等级×2%+30%)</color><color=red>32%</color>的概率对敌人造成30%自身护甲值的真实伤害"},
      {"KongJuQinXi", "每次受到攻击有<color=white>(技能等级×2%+30%)</color><color=red>32%</color>的概率降低敌人<color=white>(技能等级×2)</color><color=red>2</color>的物理攻击,可叠加"},
      {"LongZhiNingShi", "每次攻击有25%的概率降低敌人<color=white>(技能等级×2)</color><color=red>2</color>的抗性,可叠加"},
      {"ManNiuTuTeng", "每次受到攻击时，有50%的几率牺牲<color=white>(技能等级×1)</color><color=red>1</color>的生命，提高<color=white>(技能等级×3)</color><color=red>3</color>的物理攻击，可叠加"},
      {"ShanDianLianJi", "每次攻击有<color=white>(技能等级×1%+10%)</color><color=red>11%</color>的概率进行一次连击"},
      {"CuiRuoDaJi", "每次攻击附加<color=white>(技能等级×4)</color><color=red>4</color>的真实伤害"},
      {"AoShuJingJi", "每次攻击有<color=white>(技能等级×1%+5%)</color><color=red>6%</color>的概率将所造成魔法伤害的30%转换为自身生命"},
      {"ShenLuTuTeng", "每次受到攻击有<color=white>(技能等级×2%+30%)</color><color=red>32%</color>的概率消耗<color=white>(技能等级x2)</color><color=red>2</color>的魔法，回复<color=white>(技能等级x5)</color><color=red>5</color>的生命"},
      {"WanQuanJIanShi", "提高自身<color=white>(技能等级×2%)</color><color=red>2%</color>的命中率"},
      {"XiXue", "每次攻击有<color=white>(技能等级×1%+5%)</color><color=red>6%</color>的概率将所造成物理伤害的30%转换为自身生命"},
      {"YeXingBiaoJi", "每次攻击有20%的概率降低敌人<color=white>(技能等级×2)</color><color=red>2</color>的护甲,可叠加"},
      {"ZhiMingJuDu", "普通攻击有15%几率使敌人中毒，每秒损失<color=white>(技能等级×5)</color><color=red>5</color>的生命，持续3s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    Skill* skill = Template(c.skill);
    ASSERT_NE(skill, nullptr);
    // The red numbers in the table hold only for a template at level 1.
    EXPECT_EQ(skill->skillLevel, 1);
    EXPECT_EQ(skill->GetDisplayDescription(), c.text);
  }
  // Every value of a text follows the level.
  Skill* deer = Template("ShenLuTuTeng");
  // Set directly on the template, and only after the loop that expects level 1 has finished.
  deer->skillLevel = 5;
  // At level 5 the three values are 5 x 2% + 30% = 40%, 5 x 2 = 10 and 5 x 5 = 25, while the white
  // formulas are unchanged.
  EXPECT_EQ(deer->GetDisplayDescription(),
            "每次受到攻击有<color=white>(技能等级×2%+30%)</color><color=red>40%</color>的概率消耗<color=white>(技能等级x2)</color><color=red>10</color>的魔法，回复<color=white>(技能等级x5)</color><color=red>25</color>的生命");
  Skill* precision = Template("JingZhunDaJi");
  precision->skillLevel = 5;
  EXPECT_EQ(precision->GetDisplayDescription(), "永久提升<color=white>(技能等级×5%)</color><color=red>25%</color>的暴击伤害");
}

}  // namespace
