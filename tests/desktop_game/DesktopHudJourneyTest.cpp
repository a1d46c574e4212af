// Floor 0 through the exploration HUD in the real window, by clicks: a walk, a fight with
// both status planes, a learned skill cast from its button, a level-up with a property
// picked, a save point's save and the stairs' query and fade to floor 1. With
// QUILLMERE_SHOTS set, the window's picture is saved at each of those moments.
#include <cmath>

#include "battle/ActiveSkill.h"
#include "battle/BattlePlayerUIController.h"
#include "engine/core/Clock.h"
#include "engine/ui/RectTransform.h"
#include "explore/Exit.h"
#include "explore/SavePoint.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/TintHUD.h"
#include "model/Monster.h"
#include "tests/desktop_game/DesktopGameFixture.h"
#include "tests/scenario/HudJourneyFloor.h"

using namespace Quillmere;

namespace testing_support {
namespace {

const std::string& kHud = HudJourneyFloor::kHud;

class DesktopHudJourneyTest : public DesktopGameTest {
 protected:
  // False while no ExploreManager exists, so it can be polled from the moment the explore button
  // is clicked. A time scale other than 1 also counts as not free, as do a running event and an
  // unfinished walk.
  static bool Free() {
    ExploreManager* e = ExploreManager::Instance();
    return e && e->exploreSceneReady && engine::Time::timeScale() == 1 && !e->battlePlayerCtr->isInEvent &&
           !e->battlePlayerCtr->isInMoving();
  }
  // Compares x and y within 0.01, since positions are floats, and ignores z.
  static bool OnCell(engine::Component* c, engine::Vector3 cell) {
    engine::Vector3 p = c->transform()->position();
    return std::fabs(p.x - cell.x) < 0.01f && std::fabs(p.y - cell.y) < 0.01f;
  }
  static bool Toasted(ExploreUICotroller* hud, const std::string& text) { return HudJourneyFloor::Toasted(hud, text); }
};

// One continuous playthrough: each step starts from the state the step before it left, so the
// steps can't be reordered.
TEST_F(DesktopHudJourneyTest, FloorZeroToFloorOneThroughTheHudByClicks) {
  ASSERT_TRUE(BootToHomeInWindow());
  ActiveSkill* skill = HudJourneyFloor::Prepare(DataPath("/MapData/Level_2.json"));
  ASSERT_TRUE(skill);
  Player* player = Player::mainPlayer();

  ASSERT_TRUE(ClickUI("CanvasContainer/HomeCanvas/ExploreButton"));
  ASSERT_TRUE(RunUntil([] { return Free(); }, 20));
  RunSeconds(1.5);  // the entry's fade and toast
  // The floor was entered without EnterFloorFromHome, so the fixture's pointers are set here, once
  // Free() has shown that the manager exists.
  em = ExploreManager::Instance();
  bp = em->battlePlayerCtr.Get();
  gen = em->newMapGenerator.Get();
  ExploreUICotroller* hud = em->expUICtr.Get();
  Shot("1-floor0");

  ClickWorld({1, 0, 0});
  // Reaching the cell is not enough: Free() also waits for the move itself to end before the next
  // click.
  ASSERT_TRUE(RunUntil([&] { return OnCell(bp, {1, 0, 0}) && Free(); }, 10)) << "the click walked nowhere";
  Shot("2-walked");

  MapMonster* mapMonster = gen->allMonstersInMap.at(0).Get();
  Monster* monster = mapMonster->GetComponent<Monster>();
  // Enough health to outlast the fight steps, and an attack of 1 to keep the player alive. The
  // wait below compares with this same 100000 to see that a hit has landed.
  monster->originalMaxHealth = 100000;
  monster->originalAttack = 1;
  monster->originalArmor = monster->originalMagicResist = monster->originalDodge = 0;
  monster->ResetBattleAgentProperties(true);
  monster->rewardExperience = 10;
  // One point short of the threshold, so the reward of 10 crosses it.
  player->experience = player->upgradeExprience() - 1;
  const int levelBefore = player->agentLevel;
  ClickWorld(mapMonster->transform()->position());
  engine::Transform* buttons = hud->bpUICtr->activeSkillButtonContainer.Get();
  // The single button must exist before GetChild(0) is used for its name.
  ASSERT_TRUE(RunUntil([&] { return bp->isInFight && buttons->childCount() == 1 && monster->health() < 100000; }, 15));
  Shot("3-fight-planes");

  ASSERT_TRUE(ClickUI(kHud + "BattlePlane/FightPlane/ActiveSkillButtonContainer/" + buttons->GetChild(0)->gameObject()->name()));
  // ClickUI has already run two frames after the click, so the cast is checked without a further
  // wait.
  EXPECT_EQ(skill->skillStatus, ActiveSkillStatus::Cooling);
  EXPECT_EQ(player->mana(), 40);
  RunSeconds(0.5);
  Shot("4-skill-cast");

  // With 1 health left the next hit ends the fight and brings the level-up.
  monster->SetHealth(1);
  BattlePlayerUIController* plane = hud->bpUICtr.Get();
  ASSERT_TRUE(RunUntil([&] { return plane->levelUpPlane->activeInHierarchy(); }, 15));
  EXPECT_EQ(player->agentLevel, levelBefore + 1);
  RunSeconds(0.5);
  Shot("5-level-up");
  // Read after the level-up, so the difference of 2 comes from the picked property alone.
  const int attack = player->attack();
  ASSERT_TRUE(ClickUI(kHud + "LevelUpPlane/Panel/PromoteButton1"));
  EXPECT_EQ(player->attack(), attack + 2);
  ASSERT_TRUE(RunUntil([&] { return Free() && gen->allMonstersInMap.empty(); }, 10));
  RunSeconds(1);
  Shot("6-property-picked");

  ClickWorld({8, 2, 0});  // over the save point, which stops the walk and saves
  ASSERT_TRUE(RunUntil([&] { return Toasted(hud, "数据已存档"); }, 10));
  RunSeconds(0.3);
  Shot("7-saved");
  ASSERT_TRUE(RunUntil([] { return Free(); }, 5));
  RunSeconds(1.5);

  // Opens the seals directly instead of playing for them.
  for (Exit* e : gen->mapEventsContainer->gameObject()->GetComponentsInChildren<Exit>())
    if (!e->isOpen) e->OpenSeal();
  ClickWorld({10, 2, 0});
  ASSERT_TRUE(RunUntil([] { return engine::Find(kHud + "EnterExitHUD/ExitQuery/Panel/EnterButton"); }, 10));
  RunSeconds(0.5);
  Shot("8-exit-query");
  ASSERT_TRUE(ClickUI(kHud + "EnterExitHUD/ExitQuery/Panel/EnterButton"));
  // Waits for the mask to be more than half opaque, so the picture catches the fade.
  ASSERT_TRUE(RunUntil([&] { return hud->transitionMask->gameObject()->activeInHierarchy() && hud->transitionMask->color().a > 0.5f; }, 5));
  Shot("9-fade");
  // The save point showed the same toast text, so the level index is what ties this wait to the
  // new floor.
  ASSERT_TRUE(RunUntil([&] { return player->currentLevelIndex == 1 && Free() && Toasted(hud, "数据已存档"); }, 15));
  Shot("10-floor1");
  // The label counts from one: index 1 reads as floor 2.
  EXPECT_EQ(hud->gameLevelLocationText->text(), "第2层");
}

}  // namespace
}  // namespace testing_support
