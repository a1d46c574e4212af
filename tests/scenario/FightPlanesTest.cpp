#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/ActiveSkill.h"
#include "battle/BattleMonsterController.h"
#include "battle/BattleMonsterUIController.h"
#include "battle/BattlePlayerController.h"
#include "battle/BattlePlayerUIController.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "explore/MapMonster.h"
#include "explore_ui/ActiveSkillButton.h"
#include "explore_ui/ConsumablesCell.h"
#include "explore_ui/ConsumablesDisplay.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/GameManager.h"
#include "foundation/SaveDataHintView.h"
#include "foundation/UIManager.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "tests/explore/FloorFixture.h"
#include "tests/harness/Touch.h"
#include "words/WordDetailHUD.h"

using namespace Quillmere;

namespace testing_support {
namespace {

constexpr int kFixHurtId = 113;
constexpr int kHuoQiuShuId = 3;  // an active skill with an icon
constexpr int kActiveDurativeHurtId = 115;

// The fight displays on the real exploration canvas of a floor of the shipped data set
// (level file 3 on floor 0): the two status planes, the skill buttons, the escape bar, the
// level-up choice and the quick-use strip.
class FightPlanesTest : public FloorTest {
 protected:
  void SetUp() override {
    FloorTest::SetUp();
    em = Enter(0, 3);
    ASSERT_TRUE(em && em->exploreSceneReady && em->expUICtr);
    hud = em->expUICtr.Get();
    plane = hud->bpUICtr.Get();
    bp = em->battlePlayerCtr.Get();
    ASSERT_TRUE(plane && hud->bmUICtr && bp);
    // The entry's save hint covers the screen for a moment.
    ASSERT_TRUE(StepUntil([&] { return !hud->saveDataHintView || !hud->saveDataHintView->gameObject()->activeInHierarchy(); }, 3));
  }
  Player& player() { return *Player::mainPlayer(); }
  static void Set(Agent& agent, int health, int attack, int mana = 0) {
    agent.originalMaxHealth = health;
    agent.originalAttack = attack;
    agent.originalMaxMana = mana;
    agent.originalArmor = agent.originalMagicResist = 0;
    agent.originalDodge = 0;
    agent.ResetBattleAgentProperties(true);
    agent.SetMana(mana);
  }
  // Learns the data-driven templates, each costing 10 mana with a 4 s cool-down.
  void Learn(std::initializer_list<int> ids) {
    for (int id : ids) player().LearnSkill(id);
    for (auto& s : player().attachedActiveSkills) s->manaConsume = 10, s->skillCoolenTime = 4;
  }
  // The first monster of the floor, the others sent out of the way so that none of them
  // wanders into the fight.
  MapMonster* TheOnlyMonster() {
    auto& all = Gen()->allMonstersInMap;
    if (all.empty()) return nullptr;
    em->MapWalkableEventsStopActionImmidiately();
    for (size_t i = 1; i < all.size(); ++i)
      if (all[i]) all[i]->gameObject()->SetActive(false);
    return all[0].Get();
  }
  // A fight with a monster of the floor that neither wins nor dies soon.
  MapMonster* StartLongFight() {
    MapMonster* monster = TheOnlyMonster();
    if (!monster) return nullptr;
    Set(player(), 5000, 1, 50);
    Set(*monster->GetComponent<Monster>(), 100000, 1);
    bp->TowardsRight();
    em->EnterFight(monster->transform());
    em->PlayerAndMonsterStartFight();
    Step();  // the panel lays its buttons out
    return monster;
  }
  engine::Transform* container() { return plane->activeSkillButtonContainer.Get(); }
  ActiveSkillButton* ButtonAt(int i) {
    return i < container()->childCount() ? container()->GetChild(i)->GetComponent<ActiveSkillButton>() : nullptr;
  }
  ActiveSkill* SkillAt(int i) { return player().attachedActiveSkills[i].Get(); }
  static void TapRect(engine::Component* c) { Tap(c->GetComponent<engine::RectTransform>()->worldRect().center()); }
  // Taps the object at that path under the exploration canvas.
  bool TapHud(const std::string& path) {
    engine::Transform* t = hud->transform()->Find(path);
    if (!t || !t->gameObject()->activeInHierarchy()) {
      ADD_FAILURE() << "no active object " << path;
      return false;
    }
    TapRect(t);
    return true;
  }
  static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
  }
  static bool Glows(ActiveSkillButton* b) { return b->validTint && b->validTint->gameObject()->activeSelf(); }

  ExploreManager* em = nullptr;
  ExploreUICotroller* hud = nullptr;
  BattlePlayerUIController* plane = nullptr;
  BattlePlayerController* bp = nullptr;
};

TEST_F(FightPlanesTest, BothPlanesShowTheFightersAndEveryHitRedrawsThem) {
  ASSERT_TRUE(StartLongFight());
  BattleMonsterUIController* monsterPlane = hud->bmUICtr.Get();
  Monster* monster = monsterPlane->monster.Get();
  ASSERT_TRUE(monster && hud->battlePlane->activeInHierarchy());
  EXPECT_EQ(monsterPlane->monsterNameText->text(), monster->agentName);
  EXPECT_EQ(monsterPlane->healthBar->maxValue(), 100000);
  EXPECT_EQ(monsterPlane->attackText->text(), "1");
  // Each side's hurt floats on its own layer once that side is hit (the two first hits may
  // come far enough apart for the first one's text to be gone by the second).
  auto floating = [](BattleAgentUIController* p) {
    engine::Transform* layer = p->exploreTextContainer.Get();
    for (int i = 0; i < layer->childCount(); ++i)
      if (layer->GetChild(i)->gameObject()->activeSelf() && layer->GetChild(i)->GetComponent<engine::Text>()) return true;
    return false;
  };
  bool playerHurtShown = false, monsterHurtShown = false;
  ASSERT_TRUE(StepUntil([&] {
    playerHurtShown = playerHurtShown || (player().health() < 5000 && floating(plane));
    monsterHurtShown = monsterHurtShown || (monster->health() < 100000 && floating(monsterPlane));
    return playerHurtShown && monsterHurtShown;
  }, 5)) << "player's hurt shown " << playerHurtShown << ", monster's " << monsterHurtShown;
  StepSeconds(0.2);
  EXPECT_EQ(monsterPlane->healthBar->value(), monster->health());
  EXPECT_EQ(plane->healthBar->maxValue(), 5000);
  EXPECT_EQ(plane->healthBar->value(), player().health());
  EXPECT_EQ(plane->manaBar->maxValue(), 50);
}

// During a fight every display stays readable: the monster's plane overlaps neither the
// floor's word records, the mini-map nor the bars, keeps the safe margin and leaves both
// fighters on the map in sight.
TEST_F(FightPlanesTest, TheMonsterPlaneCoversNeitherTheWordRecordsNorTheFighters) {
  MapMonster* monster = StartLongFight();
  ASSERT_TRUE(monster && hud->battlePlane->activeInHierarchy());
  auto rectOf = [&](const std::string& path) {
    engine::Transform* t = hud->transform()->Find(path);
    EXPECT_TRUE(t && t->gameObject()->activeInHierarchy()) << path;
    auto* rt = t ? dynamic_cast<engine::RectTransform*>(t) : nullptr;
    return rt ? rt->worldRect() : engine::Rect{};
  };
  const engine::Rect monsterPlane = rectOf("BattlePlane/MonsterStatusPlane");
  const engine::Rect screen = hud->GetComponent<engine::RectTransform>()->worldRect();
  const float margin = 48 * screen.width / 1080;
  EXPECT_GE(monsterPlane.xMin(), screen.xMin() + margin - 0.5f);
  for (const char* path : {"WordRecordContainer", "MiniMapContainer", "TopBar", "BottomBar",
                           "BattlePlane/FightPlane/ActiveSkillButtonContainer"})
    EXPECT_FALSE(Overlap(monsterPlane, rectOf(path))) << path;
  engine::Camera* camera = engine::Camera::main();
  ASSERT_TRUE(camera);
  for (engine::Transform* fighter : {bp->transform(), monster->transform()}) {
    engine::Vector3 at = camera->WorldToScreenPoint(fighter->position());
    EXPECT_FALSE(monsterPlane.Contains({at.x, at.y})) << fighter->gameObject()->name();
  }
}

TEST_F(FightPlanesTest, TwoLearnedSkillsGetButtonsAndACastSpendsManaAndCoolsDownAcrossRebuilds) {
  Learn({kFixHurtId, kActiveDurativeHurtId});
  ASSERT_EQ(player().attachedActiveSkills.size(), 2u);
  ASSERT_TRUE(StartLongFight());
  ASSERT_EQ(container()->childCount(), 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    ActiveSkillButton* b = ButtonAt(i);
    EXPECT_EQ(b->skill.Get(), SkillAt(i));
    EXPECT_EQ(b->skillName->text(), SkillAt(i)->skillName);
    // A four-character name shows whole on one line, within the button.
    const std::vector<engine::TextLine> lines = b->skillName->lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LE(lines[0].width, b->GetComponent<engine::RectTransform>()->rect().width);
    EXPECT_EQ(b->manaConsume->text(), "10");
    EXPECT_TRUE(b->button->interactable() && Glows(b));
    EXPECT_FALSE(b->skillIcon->enabled()) << "the templates name no icon";
  }

  TapRect(ButtonAt(0));
  const double pressedAt = engine::Time::time();
  EXPECT_EQ(player().mana(), 40);
  EXPECT_EQ(SkillAt(0)->skillStatus, ActiveSkillStatus::Cooling);
  EXPECT_FALSE(ButtonAt(0)->button->interactable());
  EXPECT_EQ(SkillAt(1)->skillStatus, ActiveSkillStatus::Waiting) << "the other button waits for the attack";
  EXPECT_EQ(ButtonAt(1)->maskFill(), 1);
  EXPECT_FALSE(ButtonAt(1)->button->interactable() || Glows(ButtonAt(1)));
  ASSERT_TRUE(StepUntil([&] { return SkillAt(1)->skillStatus == ActiveSkillStatus::None; }, 3));
  EXPECT_TRUE(ButtonAt(1)->button->interactable() && Glows(ButtonAt(1)));

  // Halfway through its 4 s the cooling skill survives two rebuilds with its share left.
  StepSeconds(2 - (engine::Time::time() - pressedAt));
  EXPECT_NEAR(ButtonAt(0)->maskFill(), 0.5f, 0.03f);
  hud->UpdateActiveSkillButtons();
  hud->UpdateActiveSkillButtons();
  ASSERT_EQ(container()->childCount(), 2);
  EXPECT_NEAR(SkillAt(0)->coolenPercentage, 50, 2);
  EXPECT_NEAR(ButtonAt(0)->maskFill(), SkillAt(0)->coolenPercentage / 100.f, 1e-5f);
  StepSeconds(1.5);
  EXPECT_EQ(SkillAt(0)->skillStatus, ActiveSkillStatus::Cooling);
  ASSERT_TRUE(StepUntil([&] { return SkillAt(0)->skillStatus == ActiveSkillStatus::None; }, 1));
  EXPECT_NEAR(engine::Time::time() - pressedAt, 4, 0.15);
  EXPECT_TRUE(ButtonAt(0)->button->interactable() && Glows(ButtonAt(0)));

  // Mana short after casts: red cost, no taps, no glow.
  player().SetMana(5);
  plane->UpdateActiveSkillButtonsWhenAttackAnimFinish();
  EXPECT_FALSE(ButtonAt(0)->button->interactable() || Glows(ButtonAt(0)));
  EXPECT_GT(ButtonAt(0)->manaConsume->color().r, 0.8f);
  EXPECT_LT(ButtonAt(0)->manaConsume->color().g, 0.3f);
}

TEST_F(FightPlanesTest, ForgettingASkillFindsItsButtonBySkillAndFacingUpLeavesNoButtons) {
  Learn({kFixHurtId, kHuoQiuShuId, kActiveDurativeHurtId});
  ASSERT_EQ(player().attachedActiveSkills.size(), 3u);
  ASSERT_TRUE(StartLongFight());
  ASSERT_EQ(container()->childCount(), 3);
  ASSERT_TRUE(ButtonAt(1)->skillIcon->enabled() && ButtonAt(1)->skillIcon->sprite());
  EXPECT_EQ(ButtonAt(1)->skillIcon->sprite()->name(), "skill_huoqiushu");
  ActiveSkill* cooling = SkillAt(2);
  TapRect(ButtonAt(2));
  StepSeconds(1);

  // The middle one of three, forgotten in the fight (which takes its button away): two
  // buttons stay, bound to 0 and 1, the cooling one still cooling.
  ActiveSkill* middle = SkillAt(1);
  player().ForgetSkill(middle);
  ASSERT_EQ(container()->childCount(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(ButtonAt(i)->indexInPanel, i);
    EXPECT_EQ(ButtonAt(i)->skill.Get(), SkillAt(i));
  }
  ASSERT_EQ(SkillAt(1), cooling);
  EXPECT_NEAR(ButtonAt(1)->maskFill(), 0.75f, 0.05f);
  EXPECT_EQ(cooling->skillStatus, ActiveSkillStatus::Cooling);

  // Facing up: no button at all; the share left stays in the skill for the next rebuild.
  const int left = static_cast<int>(ButtonAt(1)->maskFill() * 100);
  bp->TowardsUp();
  hud->UpdateActiveSkillButtons();
  EXPECT_EQ(container()->childCount(), 0);
  EXPECT_EQ(cooling->coolenPercentage, left);
  ActiveSkill* first = SkillAt(0);
  player().ForgetSkill(first);
  EXPECT_EQ(container()->childCount(), 0);
  bp->TowardsRight();
  hud->UpdateActiveSkillButtons();
  ASSERT_EQ(container()->childCount(), 1);
  EXPECT_NEAR(ButtonAt(0)->maskFill(), left / 100.f, 0.02f);
}

TEST_F(FightPlanesTest, TheEscapeBarFillsOverItsTimeAndAStopHidesItWithoutTheCallBack) {
  ASSERT_TRUE(StartLongFight());
  engine::GameObject* bar = plane->escapeBar.Get();
  ASSERT_TRUE(bar && plane->escapeBarFill);
  EXPECT_FALSE(bar->activeSelf());
  int escaped = 0;
  plane->EscapeDisplay(1, [&] { ++escaped; });
  EXPECT_TRUE(bar->activeInHierarchy());
  StepSeconds(0.5);
  EXPECT_NEAR(plane->escapeBarFill->fillAmount(), 0.5f, 0.05f);
  StepSeconds(0.6);
  EXPECT_EQ(escaped, 1);
  EXPECT_EQ(plane->escapeBarFill->fillAmount(), 1);

  plane->EscapeDisplay(1, [&] { ++escaped; });
  StepSeconds(0.5);
  plane->StopEscapeDisplay();
  EXPECT_FALSE(bar->activeSelf());
  StepSeconds(1);
  EXPECT_EQ(escaped, 1);
}

TEST_F(FightPlanesTest, ALevelUpAfterAWinWaitsForAPropertyChoiceThatRaisesIt) {
  MapMonster* monster = TheOnlyMonster();
  ASSERT_TRUE(monster);
  Set(player(), 500, 40);
  Set(*monster->GetComponent<Monster>(), 10, 0);
  player().experience = player().upgradeExprience();
  const int level = player().agentLevel;
  bp->TowardsRight();
  em->EnterFight(monster->transform());
  em->PlayerAndMonsterStartFight();
  ASSERT_TRUE(StepUntil([&] { return plane->levelUpPlane->activeSelf(); }, 10));
  EXPECT_EQ(player().agentLevel, level + 1);
  EXPECT_TRUE(hud->exploreMask->activeSelf()) << "the map takes no taps meanwhile";
  EXPECT_EQ(plane->playerLevelText->text(), std::to_string(level + 1));
  const int attack = player().attack(), originalAttack = player().originalAttack;

  ASSERT_TRUE(TapHud("LevelUpPlane/Panel/PromoteButton1"));
  EXPECT_EQ(player().attack(), attack + 2);
  EXPECT_EQ(player().originalAttack, originalAttack + 2);
  EXPECT_FALSE(plane->levelUpPlane->activeSelf());
  EXPECT_FALSE(hud->exploreMask->activeSelf());

  // +20 maximum health keeps the share of health, in floats, truncated; other choices raise one property.
  struct Case {
    int type, health, maxHealth, wantHealth, wantMax;
  };
  for (const Case& c : {Case{0, 50, 100, 60, 120}, Case{0, 33, 99, 39, 119}, Case{0, 0, 0, 0, 20}}) {
    SCOPED_TRACE(c.maxHealth);
    player().SetMaxHealth(c.maxHealth);
    player().SetHealth(c.health);
    plane->SelectPropertyPromote(c.type);
    EXPECT_EQ(player().maxHealth(), c.wantMax);
    EXPECT_EQ(player().health(), c.wantHealth);
  }
  const int armor = player().armor(), resist = player().magicResist(), magic = player().magicAttack();
  plane->SelectPropertyPromote(2), plane->SelectPropertyPromote(3), plane->SelectPropertyPromote(4);
  plane->SelectPropertyPromote(7);
  EXPECT_EQ(player().magicAttack(), magic + 2);
  EXPECT_EQ(player().armor(), armor + 2);
  EXPECT_EQ(player().magicResist(), resist + 2);
}

TEST_F(FightPlanesTest, TheStripShowsFiveItemsAPageLeavesOutBagOnlyOnesAndUsesOneATap) {
  player().allConsumablesInBag.clear(), player().allSpecialItemsInBag.clear(), player().allItemsInBag.clear();
  for (int id : {300, 303, 301, 302}) player().AddItem(Item::NewItemWith(id, 1), -1);  // 303 is bag-only
  for (int id : {602, 600, 609, 610, 611}) player().AddItem(Item::NewItemWith(id, 2), -1);  // 600 is bag-only
  ConsumablesDisplay* strip = plane->consDisplay.Get();
  ASSERT_TRUE(strip && strip->consCells.size() == 5u);
  hud->UpdateBottomBar();
  auto shown = [&] {
    std::vector<int> ids;
    for (auto& cell : strip->consCells) ids.push_back(cell->item ? cell->item->itemId : -1);
    return ids;
  };
  EXPECT_EQ(shown(), (std::vector<int>{300, 301, 302, 602, 609}));
  EXPECT_EQ(strip->consCells[3]->itemCount->text(), "2");
  ASSERT_TRUE(TapHud("BottomBar/ConsumablesStrip/PageButton"));
  EXPECT_EQ(shown(), (std::vector<int>{610, 611, -1, -1, -1}));
  EXPECT_FALSE(strip->consCells[2]->consumablesButton->interactable());
  ASSERT_TRUE(TapHud("BottomBar/ConsumablesStrip/PageButton"));

  // The last unit of a consumable leaves the strip at the refill.
  ASSERT_TRUE(TapHud("BottomBar/ConsumablesStrip/Cell1"));
  EXPECT_EQ(shown(), (std::vector<int>{300, 302, 602, 609, 610}));
  ASSERT_TRUE(TapHud("BottomBar/ConsumablesStrip/Cell2"));
  EXPECT_EQ(strip->consCells[2]->itemCount->text(), "1");
}

TEST_F(FightPlanesTest, TheBagButtonRespectsTheModalGuardAndGivesTimeBackWhenTheBagCannotOpen) {
  hud->rejectNewUI = true;
  ASSERT_TRUE(TapHud("BottomBar/ConsumablesStrip/BagButton"));
  EXPECT_EQ(engine::Time::timeScale(), 1);
  hud->rejectNewUI = false;
  ASSERT_TRUE(TapHud("BottomBar/ConsumablesStrip/BagButton"));
  EXPECT_TRUE(hud->rejectNewUI || engine::Time::timeScale() == 1);
  // The data set ships no bag screen yet: the screen manager reports the failed load and
  // the button hands the time and the modal guard back with a warning.
  ASSERT_TRUE(StepUntil([&] { return engine::Time::timeScale() == 1 && !hud->rejectNewUI; }, 2));
  EXPECT_TRUE(engine::Log::CapturedContains("\"BagCanvas\" did not open"));
  EXPECT_FALSE(GameManager::Instance()->UIManager->IsCanvasLoading("BagCanvas"));
}

// The HUD's panels that stop the player's walk can be opened during a fight; once the
// player stands, the fight goes on: the player keeps attacking until the monster falls.
TEST_F(FightPlanesTest, PanelsOpenedDuringAFightLeaveThePlayerAttacking) {
  MapMonster* mapMonster = StartLongFight();
  ASSERT_TRUE(mapMonster);
  Monster* monster = mapMonster->GetComponent<Monster>();
  Set(player(), 5000, 10);
  hud->wordRecords->emplace_back();  // a word answered on the floor, for the word-record bar
  struct Panel {
    const char* opener;
    std::function<void()> close;
  };
  const Panel panels[] = {
      {"MiniMapContainer", [&] { TapRect(hud->quitBigMapButton.Get()); }},
      {"WordRecordContainer", [&] { TapRect(hud->wordDetailHUD->quitButton.Get()); }},
      {"BottomBar/ConsumablesStrip/BagButton", [] {}},
  };
  for (const Panel& panel : panels) {
    SCOPED_TRACE(panel.opener);
    ASSERT_TRUE(TapHud(panel.opener));
    StepSeconds(1);
    panel.close();
    StepSeconds(0.5);
    const int health = monster->health();
    ASSERT_TRUE(StepUntil([&] { return monster->health() < health; }, 5)) << "the player stopped attacking";
  }
}

}  // namespace
}  // namespace testing_support
