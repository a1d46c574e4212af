// Every active player skill cast in the real window: learned five at a time (a player
// holds six skills at most), each fight started by a click on a floor-0 monster and each
// skill cast by a click on its button of the fight plane. A cast spends its mana, starts
// its cool-down, plays its role animation and shows its effect on the side it names; the
// escape takes the player out of the fight, hidden.
#include <set>
#include <string>
#include <vector>

#include "battle/ActiveSkill.h"
#include "battle/BattleMonsterController.h"
#include "battle/BattlePlayerUIController.h"
#include "explore/EffectAnim.h"
#include "explore_ui/ActiveSkillButton.h"
#include "explore_ui/ExploreUICotroller.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "model/Monster.h"
#include "tests/desktop_game/DesktopGameFixture.h"

using namespace Quillmere;

namespace testing_support {
namespace {

constexpr int kEscapeId = 15;

class DesktopSkillsTest : public DesktopGameTest {
 protected:
  static Player& player() { return *Player::mainPlayer(); }

  // Forgets what the player knows and learns the skills, with mana for many casts.
  static void LearnOnly(const std::vector<int>& ids) {
    while (!player().allLearnedSkills.empty()) player().ForgetSkill(player().allLearnedSkills.back().Get());
    for (int id : ids) player().LearnSkill(id);
    player().originalMaxMana = 2000;
    player().originalMaxHealth = 5000;
    player().ResetBattleAgentProperties(true);
  }

  // Clicks a floor-0 monster from the cell beside it; the monster outlasts every cast and
  // barely scratches the player.
  engine::Handle<MapMonster> StartFight() {
    engine::Vector3 beside;
    engine::Handle<MapMonster> monster = MonsterWithRoom(1, beside);
    if (!monster) return {};
    Monster* agent = monster->GetComponent<Monster>();
    agent->originalMaxHealth = 1000000;
    agent->originalAttack = 1;
    agent->originalMagicAttack = 0;
    agent->ResetBattleAgentProperties(true);
    monster->HideAllAlertAreas();
    // The last fight's glide back to a cell centre is over.
    if (!RunUntil([&] { return !bp->isInFight && !bp->isInEvent && !bp->isInPosFixAfterFight; }, 5)) return {};
    PlacePlayer(beside);
    ClickWorld(monster->transform()->position());
    if (!RunUntil([&] { return bp->isInFight && monster->baCtr()->isInFight; }, 5)) return {};
    return monster;
  }

  ActiveSkillButton* ButtonOf(ActiveSkill* skill) {
    engine::Transform* container = em->expUICtr->bpUICtr->activeSkillButtonContainer.Get();
    for (int i = 0; container && i < container->childCount(); ++i) {
      auto* b = container->GetChild(i)->GetComponent<ActiveSkillButton>();
      if (b && b->gameObject()->activeInHierarchy() && b->skill.Get() == skill) return b;
    }
    return nullptr;
  }
  static bool EffectShown(BattleAgentController* ctr, const std::string& name) {
    engine::Transform* container = ctr->effectAnimContainer.Get();
    for (int i = 0; container && i < container->childCount(); ++i) {
      auto* e = container->GetChild(i)->GetComponent<EffectAnim>();
      if (e && e->effectName == name && e->gameObject()->activeInHierarchy()) return true;
    }
    return false;
  }

  // Waits for the skill's button to take a click, clicks it and checks the cast.
  void CastByClick(ActiveSkill* skill, BattleMonsterController* monster) {
    SCOPED_TRACE(skill->skillName + " (" + std::to_string(skill->skillId) + ")");
    ActiveSkillButton* button = nullptr;
    ASSERT_TRUE(RunUntil([&] {
      button = ButtonOf(skill);
      return button && button->button->interactable() && skill->skillStatus == ActiveSkillStatus::None &&
             !bp->isInSkillAttackAnimBeforeHit;
    }, 8)) << "its button never became ready";
    const int mana = player().mana();
    ClickScreen(button->GetComponent<engine::RectTransform>()->worldRect().center());
    EXPECT_EQ(skill->skillStatus, ActiveSkillStatus::Cooling) << "the click cast nothing";
    EXPECT_EQ(player().mana(), mana - skill->manaConsume) << "its mana was not spent";
    // The role animation is named after the weapon ("skill1_default" bare-handed).
    const std::string anim = bp->RoleAnimNameAdapt(skill->selfRoleAnimName);
    bool roleAnim = false, selfEffect = false, enemyEffect = false;
    RunUntil([&] {
      if (engine::Armature* a = bp->armatureCom()) roleAnim |= a->lastAnimationName() == anim;
      selfEffect |= EffectShown(bp, skill->selfEffectAnimName);
      enemyEffect |= EffectShown(monster, skill->enemyEffectAnimName);
      return roleAnim && (selfEffect || enemyEffect);
    }, 3);
    Shot("skill-" + std::to_string(skill->skillId));
    EXPECT_TRUE(roleAnim) << "no " << anim << " animation";
    // Each skill plays the effects its kind plays of those its template names (a strike
    // that also raises a value may show only the strike).
    EXPECT_TRUE(selfEffect || enemyEffect) << "neither \"" << skill->selfEffectAnimName << "\" on the player nor \""
                                           << skill->enemyEffectAnimName << "\" on the monster";
  }
};

TEST_F(DesktopSkillsTest, EveryActiveSkillIsCastByAClickOnItsButton) {
  ASSERT_TRUE(EnterFloorZero());
  const std::vector<std::vector<int>> batches = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, kEscapeId}};
  std::set<int> cast;
  for (const std::vector<int>& ids : batches) {
    LearnOnly(ids);
    ASSERT_EQ(player().attachedActiveSkills.size(), ids.size());
    engine::Handle<MapMonster> monster = StartFight();
    ASSERT_TRUE(monster) << "no fight with a floor-0 monster";
    for (int id : ids) {
      ActiveSkill* skill = nullptr;
      for (auto& s : player().attachedActiveSkills)
        if (s && s->skillId == id) skill = s.Get();
      ASSERT_TRUE(skill);
      CastByClick(skill, monster->baCtr());
      if (!HasFatalFailure()) cast.insert(id);
    }
    if (ids.back() == kEscapeId) {
      // The escape bar runs its second, then the player is out of the fight and hidden.
      EXPECT_TRUE(RunUntil([&] { return !bp->isInFight; }, 3)) << "the escape left the player in the fight";
      EXPECT_GT(bp->fadeStepsLeft(), 0);
      Shot("escaped");
      continue;
    }
    // The next plain hit ends this fight.
    Monster* agent = monster->GetComponent<Monster>();
    agent->SetHealth(1);
    ASSERT_TRUE(RunUntil([&] { return !bp->isInFight && !bp->isInEvent; }, 10)) << "the fight did not end";
  }
  EXPECT_EQ(cast.size(), 15u);
}

}  // namespace
}  // namespace testing_support
