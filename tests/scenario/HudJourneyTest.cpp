#include <cmath>

#include "battle/ActiveSkill.h"
#include "battle/BattleMonsterUIController.h"
#include "battle/BattlePlayerController.h"
#include "battle/BattlePlayerUIController.h"
#include "engine/core/Clock.h"
#include "engine/ui/RectTransform.h"
#include "explore/Exit.h"
#include "explore/MapMonster.h"
#include "explore/SavePoint.h"
#include "explore_ui/ActiveSkillButton.h"
#include "explore_ui/ExploreUICotroller.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/TintHUD.h"
#include "model/Monster.h"
#include "tests/explore/FloorFixture.h"
#include "tests/harness/Touch.h"
#include "tests/scenario/HudJourneyFloor.h"

using namespace Quillmere;

namespace testing_support {
namespace {

const std::string& kHud = HudJourneyFloor::kHud;

// Floor 0 played by taps through the real exploration HUD, from home's explore button to
// floor 1: a walk, a fight with both status planes, a learned skill cast from its button,
// a level-up with a property chosen, a save point's save and the stairs' query and fade.
class HudJourneyTest : public FloorTest {
 protected:
  static ExploreManager* Em() { return ExploreManager::Instance(); }
  static ExploreUICotroller* Hud() { return Em()->expUICtr.Get(); }
  static BattlePlayerController* Bp() { return Em()->battlePlayerCtr.Get(); }
  static engine::Vector3 Cell(engine::Component* c) {
    engine::Vector3 p = c->transform()->position();
    return {std::nearbyint(p.x), std::nearbyint(p.y), 0};
  }
  static bool Ready() { return Em() && Em()->exploreSceneReady && engine::Time::timeScale() == 1; }
  static bool Shown(const std::string& path) {
    engine::GameObject* go = engine::Find(kHud + path);
    return go && go->activeInHierarchy();
  }
  static bool Toasted(const std::string& text) { return HudJourneyFloor::Toasted(Hud(), text); }
  static void TapRect(engine::Component* c) { Tap(c->GetComponent<engine::RectTransform>()->worldRect().center()); }
  // The buttons and texts shown beside the gold line that it covers, and whether it leaves
  // the screen's safe margin.
  static std::string UnderTheGoldLine() {
    TintHUD* tint = Hud()->hintHUD.Get();
    const engine::Rect line = tint->goldIcon->transform()->parent()->GetComponent<engine::RectTransform>()->worldRect();
    const engine::Rect screen = Hud()->GetComponent<engine::RectTransform>()->worldRect();
    const float margin = 48 * screen.width / 1080;
    std::string covered;
    if (line.xMin() < screen.xMin() + margin - 0.5f || line.yMax() > screen.yMax() - margin + 0.5f) covered += "the margin ";
    auto overlaps = [&](engine::Component* c) {
      const engine::Rect r = c->GetComponent<engine::RectTransform>()->worldRect();
      return line.xMin() < r.xMax() && r.xMin() < line.xMax() && line.yMin() < r.yMax() && r.yMin() < line.yMax();
    };
    engine::GameObject* canvas = Hud()->gameObject();
    for (engine::Button* b : canvas->GetComponentsInChildren<engine::Button>())
      if (overlaps(b)) covered += b->gameObject()->name() + " ";
    for (engine::Text* t : canvas->GetComponentsInChildren<engine::Text>())
      if (!t->text().empty() && t->GetComponentInParent<TintHUD>() != tint && overlaps(t))
        covered += t->gameObject()->name() + " ";
    return covered;
  }
  template <class Event>
  Event* At(engine::Vector3 cell) {
    for (Event* e : Gen()->mapEventsContainer->gameObject()->GetComponentsInChildren<Event>())
      if (Cell(e) == cell) return e;
    return nullptr;
  }
};

TEST_F(HudJourneyTest, FloorZeroByTapsWithTheRealHud) {
  ActiveSkill* skill = HudJourneyFloor::Prepare(DataPath("/MapData/Level_2.json"));
  ASSERT_TRUE(skill);
  Player* player = Player::mainPlayer();

  SeedFloorDraws();
  ASSERT_TRUE(TapUI("CanvasContainer/HomeCanvas/ExploreButton"));
  ASSERT_TRUE(StepUntil([] { return Ready(); }, 10));
  ClearFragmentsAndDiary();  // the corridor holds only the events the journey meets
  EXPECT_EQ(Hud()->gameLevelLocationText->text(), "第1层");
  EXPECT_FALSE(Shown("BattlePlane"));

  // A walk.
  TapWorld({1, 0, 0});
  ASSERT_TRUE(StepUntil([] { return Cell(Bp()) == engine::Vector3{1, 0, 0} && !Bp()->isInMoving(); }, 5));

  // The fight: both planes show their fighter, the skill's button casts it.
  MapMonster* mapMonster = Gen()->allMonstersInMap.at(0).Get();
  Monster* monster = mapMonster->GetComponent<Monster>();
  SetFighter(*monster, 100000, 1);
  monster->rewardExperience = 10;
  player->experience = player->upgradeExprience() - 1;
  const int levelBefore = player->agentLevel;
  TapWorld(mapMonster->transform()->position());
  BattlePlayerUIController* playerPlane = Hud()->bpUICtr.Get();
  engine::Transform* buttons = playerPlane->activeSkillButtonContainer.Get();
  ASSERT_TRUE(StepUntil([&] { return Bp()->isInFight && Shown("BattlePlane") && buttons->childCount() == 1; }, 10));
  BattleMonsterUIController* monsterPlane = Hud()->bmUICtr.Get();
  EXPECT_TRUE(Shown("BattlePlane/MonsterStatusPlane"));
  EXPECT_EQ(monsterPlane->monsterNameText->text(), monster->agentName);
  EXPECT_EQ(monsterPlane->healthBar->maxValue(), 100000);
  EXPECT_EQ(playerPlane->healthBar->maxValue(), 5000);
  auto* button = buttons->GetChild(0)->GetComponent<ActiveSkillButton>();
  ASSERT_TRUE(button && button->button->interactable());
  TapRect(button);
  EXPECT_EQ(player->mana(), 40);
  EXPECT_EQ(skill->skillStatus, ActiveSkillStatus::Cooling);
  ASSERT_TRUE(StepUntil([&] { return monster->health() < 100000; }, 5));
  StepSeconds(0.5);
  EXPECT_EQ(monsterPlane->healthBar->value(), monster->health());
  EXPECT_EQ(playerPlane->manaBar->value(), 40);

  // The win levels the player up; a property is chosen on the level-up plane.
  monster->SetHealth(1);
  ASSERT_TRUE(StepUntil([&] { return playerPlane->levelUpPlane->activeInHierarchy(); }, 10));
  EXPECT_EQ(player->agentLevel, levelBefore + 1);
  EXPECT_FALSE(Shown("BattlePlane"));
  // The gold the win paid shows beside the level-up choice, covering none of its buttons.
  ASSERT_TRUE(Hud()->hintHUD->goldIcon->enabled());
  EXPECT_EQ(UnderTheGoldLine(), "");
  const int attack = player->attack();
  ASSERT_TRUE(TapUI(kHud + "LevelUpPlane/Panel/PromoteButton1"));
  EXPECT_EQ(player->attack(), attack + 2);
  EXPECT_FALSE(playerPlane->levelUpPlane->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return Ready() && !Bp()->isInEvent && Gen()->allMonstersInMap.empty(); }, 5));

  // A walk over the save point stops on it, saves and says so.
  SavePoint* savePoint = At<SavePoint>({7, 2, 0});
  ASSERT_TRUE(savePoint);
  TapWorld(savePoint->transform()->position() + engine::Vector3{1, 0, 0});
  ASSERT_TRUE(StepUntil([] { return Toasted("数据已存档"); }, 10));
  EXPECT_EQ(Cell(Bp()), Cell(savePoint));
  EXPECT_TRUE(Em()->lastSaveSucceeded);
  StepSeconds(2);

  // The stairs: the query, its enter button, the fade through black, floor 1.
  Exit* stairs = At<Exit>({10, 2, 0});
  ASSERT_TRUE(stairs && stairs->exitType == ExitType::ToNextLevel);
  if (!stairs->isOpen) stairs->OpenSeal();
  TapWorld(stairs->transform()->position());
  ASSERT_TRUE(StepUntil([] { return Shown("EnterExitHUD/ExitQuery/Panel/EnterButton"); }, 10));
  ASSERT_TRUE(TapUI(kHud + "EnterExitHUD/ExitQuery/Panel/EnterButton"));
  bool sawBlack = false;
  ASSERT_TRUE(StepUntil([&] {
    sawBlack = sawBlack || Hud()->transitionMask->color().a >= 1;
    return Ready() && player->currentLevelIndex == 1 && Toasted("数据已存档");
  }, 10));
  EXPECT_TRUE(sawBlack);
  EXPECT_EQ(Hud()->gameLevelLocationText->text(), "第2层");
  EXPECT_EQ(player->maxUnlockLevelIndex, 1);
}

}  // namespace
}  // namespace testing_support
