// The map events in the real window, by clicks: pickups with their meaning choice, word
// and key doors with their passage, a switch and the door it opens, the three traps, and
// the last floor's final exit with its query. With QUILLMERE_SHOTS set, the window's
// picture is saved at each step.
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "explore/Door.h"
#include "explore/FinalExit.h"
#include "explore/GoldPack.h"
#include "explore/KeyDoor.h"
#include "explore/PickableItem.h"
#include "explore/PressSwitch.h"
#include "explore/Trap.h"
#include "explore/Treasure.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/CommonData.h"
#include "foundation/TintHUD.h"
#include "model/Item.h"
#include "tests/desktop_game/DesktopGameFixture.h"
#include "tests/explore/FloorFileBuilder.h"
#include "words/KeyDoorOperatorView.h"
#include "words/PuzzleView.h"
#include "words/WordHUD.h"

using namespace Quillmere;

namespace testing_support {
namespace {

constexpr int kSmallHealthPotion = 300, kLockPick = 608;

class DesktopMapEventsTest : public DesktopGameTest {
 protected:
  ExploreUICotroller* Hud() { return em->expUICtr.Get(); }
  static bool Free() {
    ExploreManager* e = ExploreManager::Instance();
    return e && e->exploreSceneReady && !e->battlePlayerCtr->isInEvent && !e->battlePlayerCtr->isInMoving();
  }
  static engine::Vector3 At(engine::Component* c) {
    const engine::Vector3 p = c->transform()->position();
    return {std::round(p.x), std::round(p.y), 0};
  }
  bool PlayerOn(engine::Vector3 cell) { return At(bp) == cell; }
  bool Toasted(const std::string& text) {
    for (engine::Text* t : Hud()->hintHUD->gameObject()->GetComponentsInChildren<engine::Text>())
      if (t->text() == text) return true;
    return false;
  }
  template <class Kind>
  std::vector<Kind*> All() {
    return gen->mapEventsContainer->gameObject()->GetComponentsInChildren<Kind>();
  }
  // Stands the player on the cell to the left of the event and clicks the event.
  void ClickFromTheLeft(engine::Component* event) {
    PlacePlayer(At(event) + engine::Vector3{-1, 0, 0});
    ClickWorld(At(event));
  }
  // Picks the right meaning in the open meaning choice.
  bool ChooseRightMeaning() {
    WordHUD* hud = Hud()->wordHUD.Get();
    if (!RunUntil([&] { return hud->explainationSelectPlane->activeInHierarchy(); }, 5)) return false;
    return ClickObject(hud->choiceButtons.at(static_cast<size_t>(hud->answerIndex))->gameObject());
  }
  // Units in the bag of one item, or of all items when none is named.
  static int BagCount(int itemId = -1) {
    int n = 0;
    for (const auto& item : Player::mainPlayer()->allItemsInBag)
      if (itemId < 0 || item->itemId == itemId) n += item->itemCount;
    return n;
  }
};

// Floor 0 as a level file of one open room: pickups along the middle row, a pair of word
// doors, a pair of key doors, a switch door with its switch above it, and the traps below.
std::string EventsFloor() {
  FloorFileBuilder level(24, 7);
  level.Event("playerStart", 1, 3)
      .Event("item", 3, 3, {{"dropID", std::to_string(kSmallHealthPotion)}})
      .Event("goldPack", 5, 3)
      .Event("treasure", 7, 3)
      .Event("pot", 9, 3)
      .Event("doorGear", 12, 3, {{"isWordTrigger", "true"}, {"pairDoorPos", "13_3"}})
      .Event("doorGear", 13, 3, {{"isWordTrigger", "true"}, {"pairDoorPos", "12_3"}})
      .Event("keyDoorGear", 16, 3, {{"type", "0"}, {"pairDoorPos", "17_3"}})
      .Event("keyDoorGear", 17, 3, {{"type", "0"}, {"pairDoorPos", "16_3"}})
      .Event("pressSwitch", 19, 1, {{"pairEventPos", "21_3"}})
      .Event("doorGear", 21, 3, {{"pairDoorPos", "22_3"}})
      .Event("doorGear", 22, 3, {{"pairDoorPos", "21_3"}})
      .Event("thornTrap", 3, 5)
      .Event("fireTrap", 6, 5)
      .Event("poisonTrap", 9, 5);
  return level.Text();
}

TEST_F(DesktopMapEventsTest, PickupsDoorsSwitchesAndTrapsReactToClicks) {
  ASSERT_TRUE(BootToHomeInWindow());
  std::ofstream(DataPath("/MapData/Level_2.json"), std::ios::binary) << EventsFloor();
  Player* player = Player::mainPlayer();
  player->isNewPlayer = false;
  player->originalMaxHealth = 5000;
  player->ResetBattleAgentProperties(true);
  ASSERT_TRUE(EnterFloorFromHome(0, 2));
  ClearFragmentsAndDiary(*gen);
  RunSeconds(1.5);  // the entry's toast
  Shot("events-1-floor");

  // Pickups: each asks a meaning first; a right answer gives what it holds.
  PickableItem* lying = All<PickableItem>().at(0);
  ClickFromTheLeft(lying);
  ASSERT_TRUE(ChooseRightMeaning());
  Shot("events-2-item-answered");
  ASSERT_TRUE(RunUntil([&] { return BagCount(kSmallHealthPotion) == 1 && Free(); }, 10));
  EXPECT_FALSE(lying->gameObject()->activeSelf());

  GoldPack* gold = All<GoldPack>().at(0);
  const int goldBefore = player->totalGold;
  ClickFromTheLeft(gold);
  ASSERT_TRUE(ChooseRightMeaning());
  ASSERT_TRUE(RunUntil([&] { return player->totalGold > goldBefore; }, 10));
  Shot("events-3-gold");
  ASSERT_TRUE(RunUntil([] { return Free(); }, 10));

  for (Treasure* box : All<Treasure>()) {
    const size_t entries = player->allItemsInBag.size();
    const int units = BagCount();
    ClickFromTheLeft(box);
    ASSERT_TRUE(ChooseRightMeaning());
    ASSERT_TRUE(RunUntil([&] { return !Hud()->wordHUD->gameObject()->activeInHierarchy(); }, 5));
    RunSeconds(0.3);
    Shot(box->treasureType == TreasureType::Pot ? "events-4-pot" : "events-4-box");
    ASSERT_TRUE(RunUntil([&] { return Free(); }, 10));
    RunSeconds(1.5);  // the reward's flight into the bag
    EXPECT_TRUE(player->allItemsInBag.size() > entries || BagCount() > units) << "the box gave nothing";
  }

  // The word doors: a riddle opens both; the next entry passes to the cell beyond the pair.
  Door* wordDoor = nullptr;
  for (Door* d : All<Door>())
    if (d->isWordTrigger && At(d).x == 12) wordDoor = d;
  ASSERT_TRUE(wordDoor);
  ClickFromTheLeft(wordDoor);
  if (wordDoor->hasPuzzle) {
    PuzzleView* riddle = Hud()->puzzleView.Get();
    ASSERT_TRUE(RunUntil([&] { return riddle->gameObject()->activeInHierarchy(); }, 5));
    Shot("events-5-riddle");
    ASSERT_TRUE(ClickObject(riddle->choiceButtons.at(static_cast<size_t>(riddle->answerIndex))->gameObject()));
  } else {
    ADD_FAILURE() << "the only pair of word doors holds the floor's riddle";
  }
  ASSERT_TRUE(RunUntil([&] { return wordDoor->isOpen && Free(); }, 10));
  RunSeconds(0.5);
  Shot("events-6-door-open");
  ClickWorld(At(wordDoor));
  ASSERT_TRUE(RunUntil([&] { return PlayerOn({14, 3, 0}) && Free(); }, 10)) << "no passage beyond the pair";
  Shot("events-7-passed");

  // The key door refuses without a key and opens with a lock pick from the bag.
  KeyDoor* keyDoor = nullptr;
  for (KeyDoor* d : All<KeyDoor>())
    if (At(d).x == 16) keyDoor = d;
  ASSERT_TRUE(keyDoor);
  ClickFromTheLeft(keyDoor);
  ASSERT_TRUE(RunUntil([&] { return Toasted("没有可用的钥匙"); }, 5));
  Shot("events-8-no-key");
  ASSERT_TRUE(RunUntil([] { return Free(); }, 5));
  player->AddItem(Item::NewItemWith(kLockPick, 1), -1);
  ClickWorld(At(keyDoor));
  KeyDoorOperatorView* keys = Hud()->keyDoorOperatorView.Get();
  ASSERT_TRUE(RunUntil([&] { return keys->toolSelectPlane->activeInHierarchy() && keys->toolButtonContainer->childCount() > 0; }, 5));
  Shot("events-9-key-choice");
  ASSERT_TRUE(ClickObject(keys->toolButtonContainer->GetChild(0)->gameObject()));
  ASSERT_TRUE(RunUntil([&] { return keyDoor->isOpen && Free(); }, 10));
  EXPECT_EQ(BagCount(kLockPick), 0);
  RunSeconds(0.5);
  Shot("events-10-key-door-open");

  // The switch door waits for its switch; the switch asks a meaning and opens it.
  Door* switchDoor = nullptr;
  for (Door* d : All<Door>())
    if (d->isSwitchControledDoor && At(d).x == 21) switchDoor = d;
  ASSERT_TRUE(switchDoor);
  ClickFromTheLeft(switchDoor);
  ASSERT_TRUE(RunUntil([] { return Free(); }, 5));
  EXPECT_FALSE(switchDoor->isOpen);
  bool toastWhole = false;  // both lines of the door's two-line toast show
  for (engine::Text* t : Hud()->hintHUD->gameObject()->GetComponentsInChildren<engine::Text>())
    if (t->text().find("需要通过机关才能打开") != std::string::npos)
      toastWhole = t->verticalOverflow() == engine::Text::VerticalWrapMode::Overflow ||
                   t->preferredHeight() <= t->rectTransform()->rect().height;
  EXPECT_TRUE(toastWhole);
  Shot("events-11-switch-door-closed");
  PressSwitch* press = All<PressSwitch>().at(0);
  ClickFromTheLeft(press);
  ASSERT_TRUE(ChooseRightMeaning());
  ASSERT_TRUE(RunUntil([&] { return press->hasTriggered && switchDoor->isOpen && Free(); }, 10));
  RunSeconds(0.5);
  Shot("events-12-switch-pressed");
  ClickFromTheLeft(switchDoor);
  ASSERT_TRUE(RunUntil([&] { return PlayerOn({23, 3, 0}) && Free(); }, 10)) << "no passage through the switch door";
  Shot("events-13-switch-door-passed");

  // Traps: the thorn hurts once as it is walked onto, fire and poison tick on.
  for (Trap* trap : All<Trap>()) {
    const int health = player->health();
    ClickFromTheLeft(trap);
    ASSERT_TRUE(RunUntil([&] { return PlayerOn(At(trap)) && player->health() < health; }, 5));
    RunSeconds(0.2);
    const char* name = trap->trapType == TrapType::Thorn ? "events-14-thorn" : trap->trapType == TrapType::Fire ? "events-15-fire" : "events-16-poison";
    Shot(name);
    const int afterFirst = player->health();
    RunSeconds(2.5);
    if (trap->trapType == TrapType::Thorn) {
      EXPECT_EQ(player->health(), afterFirst);
    } else {
      EXPECT_LT(player->health(), afterFirst) << "no ticks";
    }
  }
}

// The last floor: the closing chapter gives the map back, the final exit asks, the query's
// "再看看" leaves the player free on the floor and "离开城堡" ends the run at home.
TEST_F(DesktopMapEventsTest, TheFinalExitAsksAndEndsTheRunByClicks) {
  ASSERT_TRUE(BootToHomeInWindow());
  Player::mainPlayer()->isNewPlayer = false;
  ASSERT_TRUE(EnterFloorFromHome(CommonData::maxLevelIndex, CommonData::maxLevelIndex));
  ClearFragmentsAndDiary(*gen);
  RunSeconds(1.5);
  Shot("final-1-floor");
  std::vector<FinalExit*> exits = All<FinalExit>();
  ASSERT_EQ(exits.size(), 1u);
  FinalExit* finalExit = exits[0];
  engine::Vector3 beside = At(finalExit);
  const int dx[] = {-1, 1, 0, 0}, dy[] = {0, 0, -1, 1};
  for (int d = 0; d < 4; ++d) {
    const int x = static_cast<int>(beside.x) + dx[d], y = static_cast<int>(beside.y) + dy[d];
    if (gen->IsInMap(x, y) && gen->mapWalkableInfoArray[x][y] == 1) {
      beside = {float(x), float(y), 0};
      break;
    }
  }
  ASSERT_NE(beside, At(finalExit)) << "no free cell beside the final exit";
  PlacePlayer(beside);
  ClickWorld(At(finalExit));
  ExploreUICotroller* hud = Hud();
  ASSERT_TRUE(RunUntil([&] { return hud->finishGameQueryHUD->activeInHierarchy(); }, 5)) << "the click found no final exit";
  RunSeconds(0.5);
  Shot("final-2-query");
  ASSERT_TRUE(ClickObject(hud->finishGameCancelButton->gameObject()));
  ASSERT_TRUE(RunUntil([&] { return !hud->finishGameQueryHUD->activeInHierarchy() && Free(); }, 5));
  Shot("final-3-cancelled");

  ClickWorld(At(finalExit));
  ASSERT_TRUE(RunUntil([&] { return hud->finishGameQueryHUD->activeInHierarchy(); }, 5));
  ASSERT_TRUE(ClickObject(hud->finishGameConfirmButton->gameObject()));
  RunSeconds(0.3);
  Shot("final-4-leaving");
  ASSERT_TRUE(RunUntil([] { return IsShown("HomeCanvas") && !ExploreManager::Instance(); }, 15));
  RunSeconds(0.5);
  Shot("final-5-home");
  EXPECT_EQ(Player::mainPlayer()->currentLevelIndex, 0);
}

}  // namespace
}  // namespace testing_support
