#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "battle/BattleMonsterController.h"
#include "battle/BattlePlayerController.h"
#include "battle/PlayerTriggeredSkills.h"
#include "explore/MapMonster.h"
#include "foundation/GameDataCenter.h"
#include "foundation/Rounding.h"
#include "model/Monster.h"
#include "tests/explore/FloorFixture.h"

using namespace Quillmere;

namespace testing_support {
namespace {

constexpr int kLevel = 3;  // every skill is learned and raised to this level

// What a fight shows of both sides at one moment.
struct Sides {
  int playerHealth, playerMana, playerAttackLayer, playerHealthRecovery;
  int physicalHurt, magicalHurt;
  int monsterHealth, monsterAttackLayer, monsterArmorLayer, monsterMagicResistLayer;
  int armor;
  AttackSpeed attackSpeed;
  float attackInterval;
};

Sides Look(const Player& p, const Monster& m) {
  return {p.health(),
          p.mana(),
          p.attackChangeFromSkill,
          p.healthRecovery(),
          p.physicalHurtToEnemy,
          p.magicalHurtToEnemy,
          m.health(),
          m.attackChangeFromSkill,
          m.armorChangeFromSkill,
          m.magicResistChangeFromSkill,
          p.armor(),
          p.attackSpeed,
          p.attackInterval()};
}

// One property a permanent skill raises: how to read it and what it reads with the skill,
// given what it read without.
struct Bonus {
  std::function<float(const Player&)> read;
  std::function<float(float)> with;
};
Bonus Plus(std::function<float(const Player&)> read, float amount) {
  return {std::move(read), [amount](float without) { return without + amount; }};
}

// A triggered skill: the trigger list it joins and what one run of it changes, from the
// sides just before the run to just after.
struct Trigger {
  std::vector<TriggeredSkillExcutor> BattleAgentController::*list;
  std::function<void(const Sides& before, const Sides& after)> check;
};

// The trigger chances of the learned copy made certain, so a few exchanges show the skill.
void Certain(Skill* s) {
  if (auto* k = dynamic_cast<JueDuiFangYu*>(s)) k->fixTriggerProbability = 1;
  if (auto* k = dynamic_cast<KongJuQinXi*>(s)) k->fixTriggeredProbability = 1;
  if (auto* k = dynamic_cast<LongZhiNingShi*>(s)) k->triggerProbability = 1;
  if (auto* k = dynamic_cast<ManNiuTuTeng*>(s)) k->triggerProbability = 1;
  if (auto* k = dynamic_cast<ShanDianLianJi*>(s)) k->fixTriggerProbability = 1;
  if (auto* k = dynamic_cast<AoShuJingJi*>(s)) k->fixTriggerProbability = 1;
  if (auto* k = dynamic_cast<ShenLuTuTeng*>(s)) k->fixTriggerProbability = 1;
  if (auto* k = dynamic_cast<XiXue*>(s)) k->fixTriggerProbability = 1;
  if (auto* k = dynamic_cast<YeXingBiaoJi*>(s)) k->triggerProbability = 1;
  if (auto* k = dynamic_cast<ZhiMingJuDu*>(s)) k->triggerdProbability = 1;
}

// The seventeen permanent skills of the shipped catalogue, by id, at their designed coefficients.
const std::vector<std::pair<int, std::vector<Bonus>>>& PermanentSkills() {
  static const std::vector<std::pair<int, std::vector<Bonus>>> rows = {
      {16, {Plus([](const Player& p) { return p.armor(); }, 8 * kLevel)}},
      {17, {Plus([](const Player& p) { return p.magicResist(); }, 10 * kLevel)}},
      {18, {Plus([](const Player& p) { return p.critHurtScaler(); }, 0.05f * kLevel)}},
      {19,
       {{[](const Player& p) { return p.moveSpeed(); },
         [](float m) { return std::min(100.f, m + std::nearbyint(m * 0.02f * kLevel)); }},
        {[](const Player& p) { return static_cast<float>(p.attackSpeed); },
         [](float s) { return std::min(s + 1, static_cast<float>(AttackSpeed::VeryFast)); }}}},
      {20, {Plus([](const Player& p) { return p.magicRecovery(); }, 5 + 3 * kLevel)}},
      {21, {Plus([](const Player& p) { return p.armorDecrease(); }, 6 * kLevel)}},
      {22, {Plus([](const Player& p) { return p.extraExperience(); }, 5 * kLevel)}},
      {23, {Plus([](const Player& p) { return p.dodge(); }, 0.01f * kLevel)}},
      {24, {Plus([](const Player& p) { return p.magicResistDecrease(); }, 6 * kLevel)}},
      {25, {Plus([](const Player& p) { return p.maxHealth(); }, 100 * kLevel)}},
      {26, {Plus([](const Player& p) { return p.crit(); }, 0.01f * kLevel)}},
      {27, {{[](const Player& p) { return p.extraLuckInMonsterTreasure; }, [](float) { return 2 * kLevel; }}}},
      {28, {Plus([](const Player& p) { return p.maxMana(); }, 30 * kLevel)}},
      {29, {Plus([](const Player& p) { return p.extraGold(); }, 1 * kLevel)}},
      {30, {{[](const Player& p) { return p.extraLuckInOpenTreasure; }, [](float) { return 2 * kLevel; }}}},
      {31, {Plus([](const Player& p) { return p.healthRecovery(); }, 5 + 3 * kLevel)}},
      {32, {Plus([](const Player& p) { return p.attack(); }, 5 * kLevel)}},
  };
  return rows;
}

// The triggered skills but the one that acts before the fight, by id.
const std::vector<std::pair<int, Trigger>>& TriggeredSkills() {
  using C = BattleAgentController;
  static const std::vector<std::pair<int, Trigger>> rows = {
      // be hit: 30 % of the armour back as true damage
      {33, {&C::beHitTriggerExcutors, [](const Sides& b, const Sides& a) {
              EXPECT_EQ(a.monsterHealth, std::max(0, b.monsterHealth - std::max(1, RoundToInt(b.armor * 0.3f))));
            }}},
      // be attacked: the enemy's attack falls by 2 a level until the fight's end
      {34, {&C::beAttackedTriggerExcutors,
            [](const Sides& b, const Sides& a) { EXPECT_EQ(a.monsterAttackLayer, b.monsterAttackLayer - 2 * kLevel); }}},
      // hit: the enemy's magic resist falls by 2 a level
      {35, {&C::hitTriggerExcutors, [](const Sides& b, const Sides& a) {
              EXPECT_EQ(a.monsterMagicResistLayer, b.monsterMagicResistLayer - 2 * kLevel);
            }}},
      // be attacked: a point of health a level for 3 attack a level
      {36, {&C::beAttackedTriggerExcutors, [](const Sides& b, const Sides& a) {
              EXPECT_EQ(a.playerHealth, b.playerHealth - kLevel);
              EXPECT_EQ(a.playerAttackLayer, b.playerAttackLayer + 3 * kLevel);
            }}},
      // attack: the next attack follows without a wait
      {37, {&C::attackTriggerExcutors, [](const Sides&, const Sides& a) {
              EXPECT_EQ(a.attackSpeed, AttackSpeed::NoInterval);
              EXPECT_EQ(a.attackInterval, 0.f);
            }}},
      // hit: 4 true damage a level
      {38, {&C::hitTriggerExcutors,
            [](const Sides& b, const Sides& a) { EXPECT_EQ(a.monsterHealth, std::max(0, b.monsterHealth - 4 * kLevel)); }}},
      // hit: 30 % of the magic damage just dealt and the health recovery
      {39, {&C::hitTriggerExcutors, [](const Sides& b, const Sides& a) {
              EXPECT_GT(b.magicalHurt, 0);
              EXPECT_EQ(a.playerHealth, b.playerHealth + RoundToInt(b.magicalHurt * 0.3f + b.playerHealthRecovery));
            }}},
      // be attacked: 2 mana a level for the recovery and 5 health a level
      {40, {&C::beAttackedTriggerExcutors, [](const Sides& b, const Sides& a) {
              EXPECT_EQ(a.playerMana, b.playerMana - 2 * kLevel);
              EXPECT_EQ(a.playerHealth, b.playerHealth + b.playerHealthRecovery + 5 * kLevel);
            }}},
      // 41 acts before the fight: checked at its start
      // hit: 30 % of the physical damage just dealt and the health recovery
      {42, {&C::hitTriggerExcutors, [](const Sides& b, const Sides& a) {
              EXPECT_GT(b.physicalHurt, 0);
              EXPECT_EQ(a.playerHealth, b.playerHealth + RoundToInt(b.physicalHurt * 0.3f + b.playerHealthRecovery));
            }}},
      // hit: the enemy's armour falls by 2 a level
      {43, {&C::hitTriggerExcutors,
            [](const Sides& b, const Sides& a) { EXPECT_EQ(a.monsterArmorLayer, b.monsterArmorLayer - 2 * kLevel); }}},
      // hit: a poison of 5 a level whose first tick lands at once
      {44, {&C::hitTriggerExcutors,
            [](const Sides& b, const Sides& a) { EXPECT_EQ(a.monsterHealth, std::max(0, b.monsterHealth - 5 * kLevel)); }}},
  };
  return rows;
}
constexpr int kBeforeFightSkill = 41;  // WanQuanJIanShi: the enemy's dodge falls by 0.02 a level

// A floor of one band of the castle, built by the real game with the band's monsters from
// the shipped templates. Each passive skill of the catalogue is learned in turn and fights
// one of the floor's monsters to a win: a permanent skill's bonus is there in the fight
// and after it, a triggered skill runs at its moment with its effect.
class PassiveSkillBandsTest : public FloorTest, public testing::WithParamInterface<int> {
 protected:
  bool StepUntil(const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds && !done(); t += 1.0 / 30) Step();
    return done();
  }
  // An alive monster of the floor, the floor built again once all are beaten.
  MapMonster* NextMonster() {
    for (int attempt = 0; attempt < 2; ++attempt) {
      for (const auto& m : Gen()->allMonstersInMap)
        if (m && m->gameObject()->activeInHierarchy() && !m->baCtr()->isDead) return m.Get();
      Enter(GetParam(), 3);
      Step();
    }
    return nullptr;
  }
  // The player outlasts any monster of the castle and hurts it a little a blow, with both
  // kinds of attack, armour and no dodge.
  static void Prepare(Player& player) {
    player.originalMaxHealth = 1000000;
    player.originalMaxMana = 100000;
    player.originalAttack = 20;
    player.originalMagicAttack = 20;
    player.originalArmor = 100;
    player.originalDodge = 0;
    player.originalCrit = 0;
    player.experience = 0;
    player.ResetBattleAgentProperties(true);
  }
};

TEST_P(PassiveSkillBandsTest, EachPassiveSkillLearnedInTurnShowsInAFightWithTheBandsMonster) {
  const int floor = GetParam();
  ExploreManager* em = Enter(floor, 3);
  ASSERT_TRUE(em && em->exploreSceneReady);
  Step();
  engine::Log::ClearCaptured();
  Player& player = *Player::mainPlayer();
  BattlePlayerController* bp = em->battlePlayerCtr.Get();
  std::vector<int> fought;
  for (int skillId = 16; skillId <= 44; ++skillId) {
    SCOPED_TRACE("skill " + std::to_string(skillId));
    const auto permanent = std::find_if(PermanentSkills().begin(), PermanentSkills().end(),
                                        [&](const auto& row) { return row.first == skillId; });
    const auto triggered = std::find_if(TriggeredSkills().begin(), TriggeredSkills().end(),
                                        [&](const auto& row) { return row.first == skillId; });
    MapMonster* map = NextMonster();
    ASSERT_NE(map, nullptr);
    Monster& monster = *map->GetComponent<Monster>();
    BattleMonsterController* mc = map->baCtr();
    SCOPED_TRACE(monster.agentName);
    fought.push_back(monster.monsterId);

    Prepare(player);
    std::vector<float> without;
    if (permanent != PermanentSkills().end())
      for (const Bonus& b : permanent->second) without.push_back(b.read(player));
    player.LearnSkill(skillId);
    ASSERT_TRUE(player.CheckSkillHasLearned(skillId));
    Skill* skill = player.allLearnedSkills.back().Get();
    player.skillNumLeft = 10;
    while (skill->skillLevel < kLevel) player.UpgradeSkill(skill);
    Certain(skill);
    auto bonusShown = [&] {
      if (permanent == PermanentSkills().end()) return;
      for (size_t i = 0; i < without.size(); ++i)
        EXPECT_NEAR(permanent->second[i].read(player), permanent->second[i].with(without[i]), 1e-4) << "property " << i;
    };
    player.SetHealth(player.maxHealth() / 2);
    monster.rewardExperience = 0;  // no level-up plane between the fights
    const int gold = player.totalGold;

    bp->TowardsRight();  // a side by side fight: the double strike needs it
    em->EnterFight(map->transform());
    const float monsterDodge = monster.dodge();
    em->PlayerAndMonsterStartFight();
    ASSERT_TRUE(bp->isInFight);
    bonusShown();
    if (skillId == kBeforeFightSkill) {
      EXPECT_NEAR(monster.dodgeChangeFromSkill, -std::min(0.02f * kLevel, monsterDodge), 1e-6);
    }

    // Each run of a triggered skill in the fight is watched around its own callback.
    int runs = 0;
    if (triggered != TriggeredSkills().end())
      for (TriggeredSkillExcutor& e : bp->*(triggered->second.list))
        if (e.triggeredSkill.Get() == skill)
          e.triggeredCallback = [&, run = e.triggeredCallback, check = triggered->second.check](
                                    BattleAgentController* self, BattleAgentController* enemy) {
            const Sides before = Look(player, monster);
            run(self, enemy);
            if (before.monsterHealth > 0) check(before, Look(player, monster)), ++runs;
          };
    const int monsterHealth = monster.health();
    EXPECT_TRUE(StepUntil([&] { return (triggered == TriggeredSkills().end() || runs > 0) && monster.health() < monsterHealth; }, 20))
        << "runs " << runs;

    // The player wins; its bonus stays through the fight's recompute and the pay holds the
    // extra gold.
    player.SetAttack(10000000);
    ASSERT_TRUE(StepUntil([&] { return !bp->isInFight; }, 10));
    EXPECT_TRUE(mc->isDead);
    EXPECT_GT(player.health(), 0);
    bonusShown();
    EXPECT_EQ(player.totalGold - gold, monster.rewardGold + player.extraGold());
    EXPECT_EQ(player.experience, player.extraExperience());

    player.ForgetSkill(skill);
    for (size_t i = 0; i < without.size(); ++i) EXPECT_NEAR(permanent->second[i].read(player), without[i], 1e-4);
    StepSeconds(1);
  }
  EXPECT_TRUE(player.allLearnedSkills.empty());
  EXPECT_TRUE(ErrorsLogged().empty()) << ErrorsLogged().front();
  // The fights met the band's own kinds of monster.
  const std::vector<int>& kinds = GameManager::Instance()->gameDataCenter->gameLevelDatas()[floor].monsterIds;
  for (int id : fought) EXPECT_NE(std::find(kinds.begin(), kinds.end(), id), kinds.end()) << id;
}

INSTANTIATE_TEST_SUITE_P(Bands, PassiveSkillBandsTest, testing::Values(5, 15, 25, 35, 45),
                         [](const testing::TestParamInfo<int>& info) { return "Floor" + std::to_string(info.param); });

}  // namespace
}  // namespace testing_support
