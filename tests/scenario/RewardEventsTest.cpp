#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "explore/GoldPack.h"
#include "explore/PickableItem.h"
#include "explore/RewardInMap.h"
#include "explore/Treasure.h"
#include "explore/TreasureBox.h"
#include "engine/ui/Canvas.h"
#include "explore_ui/NPCViewController.h"
#include "model/Equipment.h"
#include "model/Item.h"
#include "shell/AchievementView.h"
#include "tests/scenario/MapEventsFixture.h"
#include "tests/scenario/StartUpFixture.h"

using namespace Quillmere;

namespace testing_support {
namespace {

// Rewards and pickups on floors of the shipped data set, built by the real builder:
// level file 0 holds an item, a gold pack, a pot, a bucket and two normal boxes; level
// file 10 two gold boxes.
class RewardEventsTest : public MapEventsTest {
 protected:
  Player& player() { return *Player::mainPlayer(); }
  // Enters the event as the walk would, with the panel answering as given.
  void Answer(MapEvent* event, bool right) {
    WordPanelScript::Push(right);
    bp->isInEvent = true;
    em->currentEnteredMapEvent = event;
    event->EnterMapEvent(bp);
  }
  std::vector<RewardInMap*> Rewards() {
    std::vector<RewardInMap*> out;
    for (RewardInMap* r : Gen()->rewardContainer->gameObject()->GetComponentsInChildren<RewardInMap>()) out.push_back(r);
    return out;
  }
  RewardInMap* WaitingAt(engine::Vector2 cell) {
    for (RewardInMap* r : Rewards())
      if (r->isWaiting() && Cell(r) == cell) return r;
    return nullptr;
  }
  void FillBag() {
    while (!player().CheckBagFull(Item::NewItemWith(0, 1))) player().AddItem(Item::NewItemWith(0, 1), -1);
  }
  void EmptyBag() {
    player().allEquipmentsInBag.clear(), player().allConsumablesInBag.clear();
    player().allPropertyGemstonesInBag.clear(), player().allSpecialItemsInBag.clear();
    player().allSkillScrollsInBag.clear(), player().allItemsInBag.clear();
  }
  int Units(int itemId) {
    int n = 0;
    for (auto& item : player().allItemsInBag)
      if (item->itemId == itemId) n += item->itemCount;
    return n;
  }
};

// A normal box rolls 0 to 99 against limits the treasure luck moves.
TEST_F(RewardEventsTest, ANormalBoxRollsItsQualityByTheLuckLimits) {
  struct Case { int r, luck, extra; EquipmentQuality want; };
  const std::vector<Case> cases = {
      {0, 0, 0, EquipmentQuality::Gray},  {64, 0, 0, EquipmentQuality::Gray}, {65, 0, 0, EquipmentQuality::Blue},
      {94, 0, 0, EquipmentQuality::Blue}, {95, 0, 0, EquipmentQuality::Gold}, {99, 0, 0, EquipmentQuality::Gold},
      {59, 1, 0, EquipmentQuality::Gray}, {60, 1, 0, EquipmentQuality::Blue}, {89, 1, 0, EquipmentQuality::Blue},
      {90, 1, 0, EquipmentQuality::Gold}, {59, 0, 6, EquipmentQuality::Blue}, {89, 0, 6, EquipmentQuality::Gold},
      {0, 2, 0, EquipmentQuality::Gold},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.r << " luck " << c.luck << " extra " << c.extra);
    EXPECT_EQ(TreasureBox::QualityOfRoll(c.r, c.luck, c.extra), c.want);
  }
}

TEST_F(RewardEventsTest, PotsBucketsBoxesAndGoldPacksGiveOnARightAnswerAndAreUsedUpForTheVisit) {
  for (bool right : {false, true}) {
    SCOPED_TRACE(right ? "right" : "wrong");
    if (em) em->ResetExploreData();  // a new visit
    ASSERT_TRUE(EnterFloor(0, 0));
    EmptyBag();
    std::vector<Treasure*> treasures = All<Treasure>();
    for (TreasureBox* box : All<TreasureBox>()) treasures.push_back(box);
    ASSERT_EQ(treasures.size(), 4u) << "a pot, a bucket and two boxes";
    for (Treasure* t : treasures) {
      const engine::Vector2 cell = Cell(t);
      std::shared_ptr<Item> inside = t->rewardItem;
      ASSERT_TRUE(inside);
      if (auto* box = dynamic_cast<TreasureBox*>(t)) { EXPECT_FALSE(box->isGoldTreasureBox); }
      const int before = Units(inside->itemId);
      Answer(t, right);
      EXPECT_FALSE(bp->isInEvent);
      EXPECT_EQ(Units(inside->itemId), before + (right ? 1 : 0));
      EXPECT_TRUE(ThisVisit(cell));
      EXPECT_FALSE(Permanent(0, cell));
      EXPECT_EQ(Gen()->mapWalkableInfoArray[int(cell.x)][int(cell.y)], 1);
      EXPECT_FALSE(t->gameObject()->activeSelf()) << "back in the pool";
    }

    // The extra gold is paid on top and shown.
    GoldPack* pack = All<GoldPack>().at(0);
    pack->goldAmount = 30;
    player().originalExtraGold = 5;
    player().ResetBattleAgentProperties(false);
    const int gold = player().totalGold;
    const engine::Vector2 packCell = Cell(pack);
    Answer(pack, right);
    EXPECT_EQ(player().totalGold, gold + (right ? 35 : 0));
    EXPECT_TRUE(ThisVisit(packCell));
    EXPECT_FALSE(pack->gameObject()->activeSelf());

    // Built again in this visit, they stay gone; the next visit brings them back.
    ASSERT_TRUE(EnterFloor(0, 0, MapSetUpFrom::Home));
    EXPECT_TRUE(All<Treasure>().empty());
    EXPECT_TRUE(All<GoldPack>().empty());
  }
  em->ResetExploreData();
  ASSERT_TRUE(EnterFloor(0, 0));
  EXPECT_EQ(All<Treasure>().size() + All<TreasureBox>().size(), 4u);
  EXPECT_EQ(All<GoldPack>().size(), 1u);
}

TEST_F(RewardEventsTest, AnItemOnTheFloorWaitsAfterAWrongAnswerAndIsTakenForTheRunAfterARightOne) {
  ASSERT_TRUE(EnterFloor(0, 0));
  EmptyBag();
  PickableItem* lying = All<PickableItem>().at(0);
  ASSERT_TRUE(lying->item);
  EXPECT_EQ(lying->item->itemId, 300) << "its dropID";
  const engine::Vector2 cell = Cell(lying);
  Answer(lying, false);
  EXPECT_TRUE(lying->gameObject()->activeSelf());
  EXPECT_EQ(Units(300), 0);
  EXPECT_FALSE(bp->isInEvent);

  Answer(lying, true);
  EXPECT_EQ(Units(300), 1);
  EXPECT_TRUE(Permanent(0, cell));
  EXPECT_FALSE(lying->gameObject()->activeSelf());
  em->ResetExploreData();
  ASSERT_TRUE(EnterFloor(0, 0));
  EXPECT_TRUE(All<PickableItem>().empty()) << "taken for the run";
}

TEST_F(RewardEventsTest, AGoldBoxGivesGoldQualityAndIsGoneForTheRunEvenAfterAWrongAnswer) {
  ASSERT_TRUE(EnterFloor(10, 10));
  std::vector<TreasureBox*> boxes = All<TreasureBox>();
  ASSERT_EQ(boxes.size(), 2u);
  for (TreasureBox* box : boxes) {
    EXPECT_TRUE(box->isGoldTreasureBox);
    auto piece = std::dynamic_pointer_cast<Equipment>(box->rewardItem);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->quality, EquipmentQuality::Gold);
  }
  const engine::Vector2 wrongCell = Cell(boxes[0]);
  Answer(boxes[0], false);
  EXPECT_TRUE(Permanent(player().GetMapIndex(), wrongCell));
  em->ResetExploreData();
  ASSERT_TRUE(EnterFloor(10, 10));
  ASSERT_EQ(All<TreasureBox>().size(), 1u);
  EXPECT_NE(Cell(All<TreasureBox>()[0]), wrongCell);
  EXPECT_EQ(Gen()->mapWalkableInfoArray[int(wrongCell.x)][int(wrongCell.y)], 1);
}

// With room the item is in the bag at once; its icon hops 0.25 up and back within 1 s,
// then flies into the avatar in at most 0.5 s and goes back to its pool.
TEST_F(RewardEventsTest, AWonItemWithRoomIsInTheBagAtOnceAndItsIconHopsAndFliesIn) {
  ASSERT_TRUE(EnterFloor(0, 0));
  EmptyBag();
  const engine::Vector3 from{PlayerCell().x + 3, PlayerCell().y, 0};
  Gen()->SetUpRewardInMap(Item::NewItemWith(301, 1), from);
  EXPECT_EQ(Units(301), 1);
  ASSERT_EQ(Rewards().size(), 1u);
  RewardInMap* reward = Rewards()[0];
  EXPECT_FALSE(reward->bc2d->enabled());
  float highest = 0;
  double elapsed = 0;
  while (elapsed < 0.95) {
    StepSeconds(0.05);
    elapsed += 0.05;
    highest = std::max(highest, reward->transform()->position().y - from.y);
  }
  EXPECT_NEAR(highest, 0.25f, 0.03f);
  ASSERT_TRUE(StepUntil([&] { return !reward->gameObject()->activeSelf(); }, 0.7));
  EXPECT_EQ(Units(301), 1) << "given once";
}

// A gift shown while the character screen is up: that screen adds it, so the reward only
// flies; with a full bag the screen's own toast says so.
TEST_F(RewardEventsTest, AGiftOnTheCharacterScreenIsNotAddedTwiceAndToastsThere) {
  ASSERT_TRUE(EnterFloor(0, 0));
  // The data set ships no character screen yet: a bare one with its toast stands in.
  engine::GameObject* screen = engine::Find("NPCCanvas");
  if (!screen) {
    screen = Make("NPCCanvas");
    screen->AddComponent<engine::Canvas>();
    auto* stand = screen->AddComponent<NPCViewController>();
    auto prefab = MyResourceManager::Instance()->LoadAssets<engine::Prefab>("ui/widgets", "TintHUD");
    ASSERT_FALSE(prefab.empty());
    stand->tintHUD = engine::Instantiate(prefab[0]->root(), screen)->GetComponent<TintHUD>();
  }
  auto* canvas = screen->GetComponent<engine::Canvas>();
  auto* view = screen->GetComponent<NPCViewController>();
  ASSERT_TRUE(canvas && view);
  canvas->SetEnabled(true);
  EmptyBag();
  Gen()->SetUpRewardInMap(Item::NewItemWith(301, 1), {PlayerCell().x + 2, PlayerCell().y, 0});
  StepSeconds(2);
  EXPECT_EQ(Units(301), 0) << "the screen's own code adds it";
  FillBag();
  Gen()->SetUpRewardInMap(Item::NewItemWith(0, 1), {PlayerCell().x + 2, PlayerCell().y, 0});
  ASSERT_TRUE(view->tintHUD);
  bool shown = false;
  for (auto& t : view->tintHUD->singleTextTints)
    if (t && t->gameObject()->activeInHierarchy() && t->text() == RewardInMap::kBagFullTint) shown = true;
  EXPECT_TRUE(shown);
  EXPECT_FALSE(Toasted(RewardInMap::kBagFullTint));
  canvas->SetEnabled(false);
}

// With a full bag the won item waits on its cell, in the floor's record, through leaving
// the floor and a restart of the game; walked onto with room it flies into the bag.
// (A reward left waiting used to be lost with the floor.)
TEST_F(RewardEventsTest, ADropThatFindsTheBagFullWaitsOnItsCellUntilThereIsRoom) {
  ASSERT_TRUE(EnterFloor(0, 0));
  FillBag();
  Treasure* pot = nullptr;
  for (Treasure* t : All<Treasure>())
    if (t->treasureType == TreasureType::Pot) pot = t;
  ASSERT_TRUE(pot);
  const engine::Vector2 cell = Cell(pot);
  const int itemId = pot->rewardItem->itemId;
  Answer(pot, true);
  EXPECT_TRUE(Toasted(RewardInMap::kBagFullTint));
  RewardInMap* waiting = WaitingAt(cell);
  ASSERT_TRUE(waiting);
  EXPECT_EQ(Gen()->mapWalkableInfoArray[int(cell.x)][int(cell.y)], 2);
  EXPECT_TRUE(waiting->bc2d->enabled());
  EXPECT_EQ(Units(itemId), 0);
  // Only the icon bobs, 0.3 up and back every 2 s; the reward stays on its cell.
  float highest = 0;
  for (int i = 0; i < 30; ++i) {
    StepSeconds(0.05);
    highest = std::max(highest, waiting->sr->transform()->localPosition().y - 0.5f);
  }
  EXPECT_NEAR(highest, 0.3f, 0.05f);
  EXPECT_EQ(Cell(waiting), cell);

  // Still full: it says so and stays.
  bp->isInEvent = true;
  waiting->EnterMapEvent(bp);
  EXPECT_FALSE(bp->isInEvent);
  EXPECT_TRUE(waiting->isWaiting());

  // Leaving the floor and the game keeps it waiting where it was.
  em->ResetExploreData();
  ASSERT_TRUE(EnterFloor(0, 0));
  bool saved = false;
  em->SaveDataInExplore([&] { saved = true; }, false);
  ASSERT_TRUE(StepUntil([&] { return saved; }, 5));
  Restart();
  ASSERT_TRUE(BootToHome());
  ASSERT_TRUE(EnterFloor(0, 0, MapSetUpFrom::Home));
  // The new visit built the pot again on its cell: the item waits on the nearest free one.
  ASSERT_TRUE(At<Treasure>(cell.x, cell.y));
  waiting = nullptr;
  for (RewardInMap* r : Rewards())
    if (r->isWaiting() && r->reward && r->reward->itemId == itemId) waiting = r;
  ASSERT_TRUE(waiting);
  const engine::Vector2 moved = Cell(waiting);
  EXPECT_LE(std::abs(moved.x - cell.x) + std::abs(moved.y - cell.y), 2);
  EXPECT_EQ(Gen()->mapWalkableInfoArray[int(moved.x)][int(moved.y)], 2);
  auto recorded = MapEventsRecord::WaitingRewardsOf(Data().mapEventsRecords(), player().GetMapIndex());
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_EQ(recorded[0].position, moved);

  // With room the walk onto it takes it, without the hop, and the record lets it go.
  EmptyBag();
  ASSERT_GE(ReachableNeighbour(moved).x, 0);
  ASSERT_TRUE(WalkTo(ReachableNeighbour(moved)));
  ASSERT_TRUE(bp->MoveToPosition({moved.x, moved.y, 0}, Gen()->mapWalkableInfoArray));
  ASSERT_TRUE(StepUntil([&] { return Units(itemId) == 1; }, 5));
  EXPECT_FALSE(bp->isInEvent);
  EXPECT_EQ(Gen()->mapWalkableInfoArray[int(moved.x)][int(moved.y)], 1);
  StepSeconds(1);
  EXPECT_FALSE(waiting->gameObject()->activeSelf()) << "flown in and back in its pool";
  EXPECT_TRUE(MapEventsRecord::WaitingRewardsOf(Data().mapEventsRecords(), player().GetMapIndex()).empty());
}

// The answer handler of the HUD checks the titles after a right meaning choice: with 40
// words learned in the table, the first title is earned, paid and shown once.
TEST_F(RewardEventsTest, ARightAnswerThatEarnsATitleShowsItOnceWithItsGold) {
  ASSERT_TRUE(EnterFloor(0, 0));
  const std::string db = DataPath("/MyGameDB.db");
  RunSql(db, "UPDATE SIMPLE SET learnedTimes=0, ungraspTimes=0");
  RunSql(db, "UPDATE SIMPLE SET learnedTimes=1 WHERE wordId IN (SELECT wordId FROM SIMPLE ORDER BY wordId LIMIT 40)");
  player().totalLearnedWordCount = 40;
  player().totalUngraspWordCount = 0;
  player().titleQualificationsOfSimple = {};
  AchievementView* view = em->expUICtr->achievementView.Get();
  ASSERT_TRUE(view);
  const int gold = player().totalGold;

  Treasure* pot = All<Treasure>().at(0);
  Answer(pot, true);
  EXPECT_TRUE(player().titleQualificationsOfSimple[0]);
  EXPECT_TRUE(view->gameObject()->activeSelf());
  EXPECT_EQ(view->achievementText->text(), "单词菜鸟");
  EXPECT_EQ(view->rewardText->text(), "x50");
  EXPECT_EQ(view->shareHintText->text(), "分享后可获得额外50金币奖励");
  EXPECT_EQ(player().totalGold, gold + 50);
  EXPECT_EQ(player().totalLearnedWordCount, std::stoi(RunSql(db, "SELECT COUNT(*) FROM SIMPLE WHERE learnedTimes>0").at(0)));

  ASSERT_TRUE(TapButton(view->quitButton));
  StepSeconds(0.5);
  EXPECT_FALSE(view->gameObject()->activeSelf());

  // Earned once: the next right answer shows nothing more.
  Answer(All<Treasure>().at(0), true);
  EXPECT_FALSE(view->gameObject()->activeSelf());
  EXPECT_EQ(player().totalGold, gold + 50);
}

}  // namespace
}  // namespace testing_support
