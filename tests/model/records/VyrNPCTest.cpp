/*
 * Checks how a character picks a dialog, offers and sells goods, lists travel floors, fixes prices
 * and labels promotions. Random choices are made predictable by a scripted source whose queued
 * numbers are used as positions in the list being drawn from. Numbers must be queued before the
 * call that draws them.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "model/VyrNPC.h"
#include "tests/game_harness/GameHarness.h"

using namespace Quillmere;

namespace {

class VyrNPCTest : public testing_support::GameTest {
 protected:
  // Random takes over the source, so the raw pointer is taken before the move; the reference is
  // good only while Random keeps this source.
  engine::ScriptedRandom& Script() {
    auto source = std::make_unique<engine::ScriptedRandom>();
    auto* raw = source.get();
    engine::Random::SetSource(std::move(source));
    return *raw;
  }
  static VyrDialogGroup Group(int id, int level, bool multi = false) {
    VyrDialogGroup g;
    g.dialogGroupId = id;
    g.triggerLevel = level;
    g.isMultiTimes = multi;
    return g;
  }
};

TEST_F(VyrNPCTest, FirstGroupOfTheFloorUnlessFinishedThenARandomFreeGroup) {
  VyrNPC npc;
  npc.npcId = 4;
  npc.levelDefiniteDialogGroups = {Group(9, 3), Group(1, 7), Group(2, 7)};
  npc.levelUndefiniteDialogGroups = {Group(20, -1), Group(21, -1), Group(22, -1)};
  auto& script = Script();

  const VyrDialogGroup* g = npc.FindQulifiedDialogGroup(7, {});
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->dialogGroupId, 1);

  // Group 1 finished: a floor-free group, although group 2 of floor 7 is unfinished.
  script.PushInt(2);
  // The chat record reads {character id, group id}. The scripted 2 selects the third floor-free
  // group, 22.
  g = npc.FindQulifiedDialogGroup(7, {{4, 1}});
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->dialogGroupId, 22);

  // A chat record of another character does not count.
  EXPECT_FALSE(npc.CheckDialogGroupFinished(npc.levelDefiniteDialogGroups[1], {{5, 1}}));
  // No group for the floor.
  script.PushInt(0);
  EXPECT_EQ(npc.FindQulifiedDialogGroup(8, {})->dialogGroupId, 20);
}

TEST_F(VyrNPCTest, RepeatableGroupComesBackAndAnEmptyFallbackGivesNothing) {
  VyrNPC npc;
  npc.levelDefiniteDialogGroups = {Group(3, 5, true)};
  EXPECT_EQ(npc.FindQulifiedDialogGroup(5, {})->dialogGroupId, 3);
  EXPECT_EQ(npc.FindQulifiedDialogGroup(5, {})->dialogGroupId, 3);
  EXPECT_EQ(npc.FindQulifiedDialogGroup(6, {}), nullptr);
  // The id defaults to 0, so this record matches the character. Once recorded as finished, even a
  // repeatable group is passed over, and with no floor-free groups the result is null.
  EXPECT_EQ(npc.FindQulifiedDialogGroup(5, {{0, 3}}), nullptr);
}

TEST_F(VyrNPCTest, GoodsAreDrawnOncePerVisitFromTheFloorsBand) {
  VyrNPC npc;
  VyrNPCGoodsGroup band0, band1;
  band0.goodsList_1 = {{1, 0, 0}};
  band1.goodsList_1 = {{10, 0, 0}, {11, 0, 0}};
  band1.goodsList_3 = {{30, 0, 0}};
  band1.goodsList_5 = {{50, 0, 0}, {51, 0, 0}, {52, 0, 0}};
  npc.npcGoodsGroupList = {band0, band1};
  auto& script = Script();
  // One draw for each list that holds goods: position 1 of the first gives 11, position 0 of the
  // third 30, position 2 of the fifth 52.
  script.PushInt(1);
  script.PushInt(0);
  script.PushInt(2);

  std::vector<VyrNPCGoods>& goods = npc.GetCurrentLevelGoods(9);  // floors 5 to 9: band 1
  std::vector<int> ids;
  for (const auto& g : goods) ids.push_back(g.goodsId);
  EXPECT_EQ(ids, (std::vector<int>{11, 30, 52}));
  // The same vector comes back without a new draw; the script has no numbers left.
  EXPECT_EQ(&npc.GetCurrentLevelGoods(9), &goods);

  // Positions outside the list are ignored.
  npc.SoldGoods(5);
  npc.SoldGoods(-1);
  EXPECT_EQ(goods.size(), 3u);
  npc.SoldGoods(1);
  npc.SoldGoods(0);
  npc.SoldGoods(0);
  EXPECT_TRUE(goods.empty());
  npc.SoldGoods(0);
  // All sold: nothing comes back during the visit.
  EXPECT_TRUE(npc.GetCurrentLevelGoods(9).empty());

  VyrNPC fresh;
  fresh.npcGoodsGroupList = {band0, band1};
  EXPECT_TRUE(fresh.GetCurrentLevelGoods(10).empty());   // band 2 is past the list
  EXPECT_TRUE(fresh.GetCurrentLevelGoods(0).empty());    // drawn already this visit
}

TEST_F(VyrNPCTest, TravelFloorsWithinTenBelowTheDeepestAndNotTheCurrent) {
  VyrNPC npc;
  npc.transportLevelList = {5, 13, 15, 20, 23, 30};
  // From 23 - 10 = 13 up to 23, both ends included: 5 and 30 fall outside, and 20 is the current
  // floor.
  EXPECT_EQ(npc.GetValidTravelLevelIds(23, 20), (std::vector<int>{13, 15, 23}));
  EXPECT_EQ(npc.GetValidTravelLevelIds(5, 5), (std::vector<int>{}));
}

TEST_F(VyrNPCTest, GoodsPriceIsFixedOnceFromTheItemPrice) {
  struct Case { float priceFloat; int itemPrice, price; };
  // The price is the item price times the factor, halves going to the even number: 12.5 gives 12
  // and 13.5 gives 14. A zero, negative or vanishingly small factor means the plain item price.
  const std::vector<Case> cases = {{0, 40, 40}, {1.5f, 40, 60}, {0.5f, 25, 12}, {0.5f, 27, 14}, {-2, 40, 40}, {1e-45f, 40, 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.priceFloat);
    VyrNPCGoods goods(101, c.priceFloat, 2);
    EXPECT_EQ(goods.GetGoodsPrice(), 0);
    goods.SetGoodsPriceFromItemPrice(c.itemPrice);
    // The second call changes nothing, because the price is already set.
    goods.SetGoodsPriceFromItemPrice(999);
    EXPECT_EQ(goods.GetGoodsPrice(), c.price);
  }
}

TEST_F(VyrNPCTest, PromotionLabels) {
  struct Case { PropertyType type; int value; const char* label; };
  // Critical and dodge values are tenths of a percent, so 15 reads 1.5%. Types without a label,
  // and numbers that are no type, give an empty text.
  const std::vector<Case> cases = {
      {PropertyType::Crit, 15, "暴击+1.5%"},          {PropertyType::Dodge, 20, "闪避+2.0%"},
      {PropertyType::CritHurtScaler, 5, "暴击倍率+0.5%"}, {PropertyType::Attack, 12, "物理攻击+12"},
      {PropertyType::MagicRecovery, 3, "魔法回复+3"},   {PropertyType::PhysicalHurtScaler, 5, ""},
      {PropertyType::Health, 5, ""},                    {static_cast<PropertyType>(77), 5, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(VyrPropertyPromotion(c.type, c.value, 100).GetPropertyPromotionTint(), c.label);
  }
}

}  // namespace
