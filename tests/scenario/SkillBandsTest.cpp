#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "battle/ActiveSkill.h"
#include "battle/BattleMonsterController.h"
#include "battle/BattlePlayerController.h"
#include "battle/BattlePlayerUIController.h"
#include "battle/DurativeHurt.h"
#include "battle/MonsterHitSkills.h"
#include "battle/NormalAttack.h"
#include "engine/ui/RectTransform.h"
#include "explore/MapMonster.h"
#include "explore_ui/ActiveSkillButton.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/SaveDataHintView.h"
#include "foundation/GameDataCenter.h"
#include "foundation/GameManager.h"
#include "model/Monster.h"
#include "tests/explore/FloorFixture.h"
#include "tests/harness/Touch.h"

using namespace Quillmere;

namespace testing_support {
namespace {

// A floor of each band of the castle, built by the real game with the floor's monsters
// from the shipped templates. The player learns three active skills of the catalogue per
// band and casts them in turn by the fight plane's buttons; each monster of the floor is
// made to use every skill it carries; the last fight ends by the escape.
class SkillBandsTest : public FloorTest {
 protected:
  bool StepUntil(const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds && !done(); t += 1.0 / 30) Step();
    return done();
  }
  static void Strong(Agent& agent, int attack) {
    agent.originalMaxHealth = 1000000;
    agent.originalMaxMana = 100000;
    agent.originalAttack = attack;
    agent.originalDodge = 0;
    agent.ResetBattleAgentProperties(true);
  }
  // The values a skill may change, to tell that a use did something.
  static std::vector<float> Values(const Agent& a, const BattleAgentController& c) {
    return {static_cast<float>(a.health()),
            static_cast<float>(a.mana()),
            static_cast<float>(a.attack()),
            static_cast<float>(a.magicAttack()),
            static_cast<float>(a.armor()),
            static_cast<float>(a.magicResist()),
            a.crit(),
            c.GetRoleAnimTimeScaler()};
  }
  // The fight plane's button that casts the skill; null when it has none.
  static ActiveSkillButton* ButtonOf(const ActiveSkill* skill) {
    ExploreManager* em = ExploreManager::Instance();
    BattlePlayerUIController* plane = em && em->expUICtr ? em->expUICtr->bpUICtr.Get() : nullptr;
    engine::Transform* container = plane ? plane->activeSkillButtonContainer.Get() : nullptr;
    for (int i = 0; container && i < container->childCount(); ++i)
      if (auto* b = container->GetChild(i)->GetComponent<ActiveSkillButton>();
          b && b->gameObject()->activeInHierarchy() && b->skill.Get() == skill)
        return b;
    return nullptr;
  }
  // Hit skills of a monster always set off, so a landed plain attack shows them.
  static void Certain(TriggeredPassiveSkill* s) {
    if (auto* k = dynamic_cast<JiangDiGongJi*>(s)) k->triggeredProbability = 1;
    if (auto* k = dynamic_cast<JiangDiGongSu*>(s)) k->triggeredProbability = 1;
    if (auto* k = dynamic_cast<JiangDiHuJia*>(s)) k->triggeredProbability = 1;
    if (auto* k = dynamic_cast<JiangDiKangXing*>(s)) k->triggeredProbability = 1;
    if (auto* k = dynamic_cast<DurativeHurt*>(s)) k->triggerProbability = 1;
  }
};

TEST_F(SkillBandsTest, EachBandsMonstersMeetEveryActiveSkillAndShowAllTheirOwn) {
  // Two floors a band, each with two kinds of the band's monsters (level file 3 has room
  // for two), chosen so that together they carry every monster skill; three of the
  // player's skills a band.
  struct Floor {
    int floor;
    std::vector<int> monsters;
  };
  struct Band {
    std::vector<Floor> floors;
    std::vector<int> playerSkills;
  };
  const std::vector<Band> bands = {{{{5, {2, 3}}, {8, {4, 6}}}, {1, 2, 3}},
                                   {{{15, {8, 10}}, {18, {9, 11}}}, {4, 5, 6}},
                                   {{{25, {13, 15}}, {28, {14, 16}}}, {7, 8, 9}},
                                   {{{35, {18, 20}}, {38, {19, 21}}}, {10, 11, 12}},
                                   {{{45, {23, 24}}, {48, {25, 26}}}, {13, 14, 15}}};
  std::set<int> carried, met, cast;
  std::vector<int> weakestOfBand;  // the smallest maximum health among a band's monsters
  Player& player = *Player::mainPlayer();
  std::vector<VyrGameLevelData>& levels = GameManager::Instance()->gameDataCenter->gameLevelDatas();
  for (const Band& band : bands) {
    weakestOfBand.push_back(1 << 30);
    for (const Floor& at : band.floors) {
      const int floor = at.floor;
      SCOPED_TRACE("floor " + std::to_string(floor));
      ASSERT_LT(floor, static_cast<int>(levels.size()));
      levels[floor].monsterIds = at.monsters;
      ExploreManager* em = Enter(floor, 3);
      ASSERT_TRUE(em && em->exploreSceneReady && em->expUICtr);
      // The entry's save hint covers the screen for a moment.
      SaveDataHintView* hint = em->expUICtr->saveDataHintView.Get();
      ASSERT_TRUE(StepUntil([&] { return !hint || !hint->gameObject()->activeInHierarchy(); }, 3));
      BattlePlayerController* bp = em->battlePlayerCtr.Get();
      while (!player.allLearnedSkills.empty()) player.ForgetSkill(player.allLearnedSkills.front().Get());
      for (int id : band.playerSkills) player.LearnSkill(id);
      ASSERT_EQ(player.attachedActiveSkills.size(), band.playerSkills.size());

      std::set<int> foughtKinds;
      std::vector<MapMonster*> monsters;
      for (auto& m : Gen()->allMonstersInMap)
        if (m && foughtKinds.insert(m->GetComponent<Monster>()->monsterId).second) {
          // A monster taken again from the pool after its death on an earlier floor.
          if (m->baCtr()->isDead) m->baCtr()->SetAlive();
          monsters.push_back(m.Get());
        }
      ASSERT_EQ(monsters.size(), at.monsters.size());
      for (size_t index = 0; index < monsters.size(); ++index) {
        MapMonster* map = monsters[index];
        Monster& monster = *map->GetComponent<Monster>();
        BattleMonsterController* mc = map->baCtr();
        SCOPED_TRACE(monster.agentName);
        EXPECT_GT(monster.originalMaxHealth, 0) << "the template carries the monster's values";
        weakestOfBand.back() = std::min(weakestOfBand.back(), monster.originalMaxHealth);
        const bool last = &band == &bands.back() && &at == &band.floors.back() && index + 1 == monsters.size();
        Strong(player, 30);
        player.SetHealth(player.maxHealth() / 2);
        player.SetMana(player.maxMana() / 2);
        Strong(monster, 30);
        monster.rewardExperience = 0;  // no level-up plane between the fights
        for (auto& s : monster.attachedTriggeredSkills) Certain(s.Get());
        bp->TowardsRight();  // the buttons show while the player faces a side
        em->EnterFight(map->transform());
        em->PlayerAndMonsterStartFight();
        ASSERT_TRUE(bp->isInFight);

        // The player's skills, each cast once its last one has landed; the escape waits for
        // the very last fight.
        auto castSkill = [&](ActiveSkill* skill) {
          ActiveSkillButton* button = ButtonOf(skill);
          ASSERT_NE(button, nullptr) << skill->skillName;
          ASSERT_TRUE(StepUntil([&] { return button->button->interactable() && !bp->isInSkillAttackAnimBeforeHit; }, 10))
              << skill->skillName;
          Step();  // the plane lays its buttons out
          const std::vector<float> before = Values(player, *bp), enemyBefore = Values(monster, *mc);
          const int mana = player.mana();
          Tap(button->GetComponent<engine::RectTransform>()->worldRect().center());
          EXPECT_EQ(player.mana(), mana - skill->manaConsume) << skill->skillName;
          ASSERT_TRUE(StepUntil([&] { return !bp->isInSkillAttackAnimBeforeHit; }, 3)) << skill->skillName;
          EXPECT_TRUE(Values(player, *bp) != before || Values(monster, *mc) != enemyBefore) << skill->skillName;
          cast.insert(skill->skillId);
        };
        ActiveSkill* escape = nullptr;
        for (auto& handle : player.attachedActiveSkills)
          if (handle->skillId == 15)
            escape = handle.Get();
          else
            castSkill(handle.Get());

        // The monster's own skills, each used through its controller: the first change to the
        // player (or a heal of the monster) after it comes from it.
        for (const MonsterActiveSkill& entry : mc->activeSkills) {
          ActiveSkill* skill = entry.skill.Get();
          ASSERT_NE(skill, nullptr);
          if (skill == mc->normalAttack.Get()) continue;
          carried.insert(skill->skillId);
          const std::vector<float> before = Values(player, *bp);
          const int own = monster.health(), ownAttack = monster.attack();
          auto shown = [&] {
            return Values(player, *bp) != before || monster.health() > own || monster.attack() != ownAttack;
          };
          skill->ClearOnceFlags();  // an earlier use of its own may have spent a once-a-fight skill
          mc->UseSkill(skill);
          if (StepUntil(shown, 1.5)) met.insert(skill->skillId);
        }
        // Its hit skills join the hit list and act once a plain attack has landed.
        for (auto& s : monster.attachedTriggeredSkills) carried.insert(s->skillId);
        // A plain attack the player dodges (its learned skills may give it some) lands
        // nothing: it is made again.
        monster.physicalHurtToEnemy = -1;
        for (int tries = 0; tries < 10 && monster.physicalHurtToEnemy < 0; ++tries) {
          mc->UseSkill(mc->normalAttack.Get());
          StepUntil([&] { return monster.physicalHurtToEnemy >= 0; }, 3);
        }
        ASSERT_GE(monster.physicalHurtToEnemy, 0) << "a plain attack landed";
        for (auto& s : monster.attachedTriggeredSkills)
          for (const TriggeredSkillExcutor& e : mc->hitTriggerExcutors)
            if (e.triggeredSkill == s.Get()) met.insert(s->skillId);

        if (last) {
          ASSERT_NE(escape, nullptr);
          castSkill(escape);
          ASSERT_TRUE(StepUntil([&] { return !bp->isInEscaping && !mc->isInFight; }, 3));
          EXPECT_FALSE(bp->isInFight);
          EXPECT_GT(bp->fadeStepsLeft(), 0);
          EXPECT_FALSE(mc->isDead);
          for (const MonsterActiveSkill& entry : mc->activeSkills) EXPECT_FALSE(entry.skill->hasTriggered);
          continue;
        }

        // The player wins; the monster's once-marks are cleared for its next fight.
        player.SetAttack(10000000);
        ASSERT_TRUE(StepUntil([&] { return !bp->isInFight; }, 10));
        EXPECT_TRUE(mc->isDead);
        EXPECT_GT(player.health(), 0);
        for (const MonsterActiveSkill& entry : mc->activeSkills) EXPECT_FALSE(entry.skill->hasTriggered);
        StepSeconds(1.5);
      }
    }
  }
  // Each band's weakest monster is stronger than the band's before.
  EXPECT_EQ(std::adjacent_find(weakestOfBand.begin(), weakestOfBand.end(), std::greater_equal<int>()),
            weakestOfBand.end());
  EXPECT_EQ(cast, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(met, carried);
  for (int id = 101; id <= 112; ++id) EXPECT_TRUE(met.count(id)) << "monster skill " << id << " never met";
}

}  // namespace
}  // namespace testing_support
