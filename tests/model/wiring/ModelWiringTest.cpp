/*
 * Checks how model classes draw on state kept elsewhere: the item catalogue, the current player
 * and the chat record file. The tests set up that state, then ask a goods offer, a play record, a
 * floor question or an NPC for its answer. Several change the state between two calls to show
 * whether the answer follows it or stays fixed. The recipe test needs no fixture, since the
 * equipment model it passes in is its whole input.
 */
#include <gtest/gtest.h>

#include "model/CraftingRecipe.h"
#include "model/PlayRecord.h"
#include "model/ShortDate.h"
#include "model/VyrGameLevelData.h"
#include "model/VyrNPC.h"
#include "model/VyrNPCGoods.h"
#include "tests/foundation/catalogue/CatalogueFixture.h"

using namespace Quillmere;

namespace {

class ModelWiringTest : public testing_support::ModelTest {};
class ModelWiringWithCatalogueTest : public testing_support::CatalogueTest {};

TEST_F(ModelWiringTest, GoodsItemIsMadeOnceAndPricedFromItsOwnPrice) {
  struct Case { float priceFloat; int itemPrice; int expected; };
  // A float of 0 leaves the item's own price, 40. Otherwise the two are multiplied, and 0.5 * 25 =
  // 12.5 comes out as 12, not 13.
  const std::vector<Case> cases = {{0, 40, 40}, {1.5f, 40, 60}, {0.5f, 25, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.priceFloat);
    data().consumablesModels[0].price = c.itemPrice;
    VyrNPCGoods goods(300, c.priceFloat, -1);
    // The price stays 0 until GetGoodsItem has made the item, so the item has to be fetched first.
    EXPECT_EQ(goods.GetGoodsPrice(), 0);
    std::shared_ptr<Item> item = goods.GetGoodsItem();
    ASSERT_TRUE(item);
    EXPECT_EQ(goods.GetGoodsPrice(), c.expected);
    // A later catalogue change must reach neither the item nor its price: the second call returns
    // the same pointer, and the second case stays at 60 instead of going to 1500.
    data().consumablesModels[0].price = 1000;
    EXPECT_EQ(goods.GetGoodsItem(), item);
    EXPECT_EQ(goods.GetGoodsPrice(), c.expected);
  }
  VyrNPCGoods missing(399, 1, 0);
  EXPECT_EQ(missing.GetGoodsItem(), nullptr);
  EXPECT_EQ(missing.GetGoodsPrice(), 0);
}

TEST_F(ModelWiringTest, GoodsEquipmentTakesTheOffersQualityWhenItIsOne) {
  auto quality = [](int q) {
    VyrNPCGoods goods(1, 0, q);
    auto piece = std::dynamic_pointer_cast<Equipment>(goods.GetGoodsItem());
    // No item, or one that is not Equipment, gives -99, so the comparison fails instead of a null
    // being dereferenced.
    return piece ? static_cast<int>(piece->quality) : -99;
  };
  EXPECT_EQ(quality(0), static_cast<int>(EquipmentQuality::Gray));
  EXPECT_EQ(quality(2), static_cast<int>(EquipmentQuality::Gold));
  EXPECT_EQ(quality(7), static_cast<int>(EquipmentQuality::Purple));  // the definition's own quality stays
}

TEST_F(ModelWiringTest, PlayRecordSummarisesThePlayersRun) {
  Player* p = MakePlayer();
  p->originalMaxHealth = 321;
  p->originalAttack = 12;
  // The index counts from zero, so 49 is reported as level 50.
  p->maxUnlockLevelIndex = 49;
  p->currentExploreStartDateString = ShortDate::TodayString();
  p->totaldefeatMonsterCount = 300;
  p->learnedWordsCountInCurrentExplore = 800;
  // 720 right out of 800 gives the 90 expected below.
  p->correctWordsCountInCurrentExplore = 720;
  // Only this slot holds a piece. The record lists what is worn without gaps, so the piece from
  // slot 1 turns up at index 0.
  p->allEquipedEquipments[1] = MakePiece(EquipmentType::Weapon);
  p->allEquipedEquipments[1]->itemId = 10;
  // The entry whose first value is 0 is left out of the record, so only SkillModel(7, 2) remains.
  p->allLearnedSkillsRecord = {SkillModel(0, 1), SkillModel(7, 2)};

  PlayRecord r(true, "");
  EXPECT_EQ(r.maxExploreLevel, 50);
  EXPECT_EQ(r.totalExploreDays, 1);
  EXPECT_EQ(r.learnCorrectPercentageX100, 90);
  EXPECT_EQ(r.evaluatePoint, 738);
  EXPECT_EQ(r.evaluateString, "C");
  EXPECT_EQ(r.maxHealth, p->maxHealth());
  EXPECT_GE(r.maxHealth, 321);
  EXPECT_EQ(r.attack, p->attack());
  ASSERT_EQ(r.equipedEquipments.size(), 1u);
  EXPECT_EQ(r.equipedEquipments[0].itemId, 10);
  EXPECT_EQ(r.equipedEquipments[0].equipmentType, EquipmentType::Weapon);
  ASSERT_EQ(r.learnedSkillRecords.size(), 1u);
  EXPECT_EQ(r.learnedSkillRecords[0], SkillModel(7, 2));
  EXPECT_TRUE(r.finishGame);
}

TEST_F(ModelWiringTest, FloorQuestionsReadThePlayersFloor) {
  // No player has been made yet, and all three questions must still answer, with false.
  EXPECT_FALSE(VyrGameLevelData::IsBossLevel());
  EXPECT_FALSE(VyrGameLevelData::HasWiseMan());
  EXPECT_FALSE(VyrGameLevelData::HasDiaryPaper());
  Player* p = MakePlayer();
  p->currentLevelIndex = 49;
  EXPECT_TRUE(VyrGameLevelData::IsBossLevel());
  EXPECT_TRUE(VyrGameLevelData::HasWiseMan());
  EXPECT_FALSE(VyrGameLevelData::HasDiaryPaper());

  VyrNPC npc;
  EXPECT_TRUE(npc.GetValidTravelLevelIds().empty());
  // With the player on 20 and 23 unlocked, 20 drops out as the current floor and 30 as still
  // locked, while 23 itself stays. 5 is left out too, although it is below the unlocked limit.
  npc.transportLevelList = {5, 13, 15, 20, 23, 30};
  p->maxUnlockLevelIndex = 23;
  p->currentLevelIndex = 20;
  EXPECT_EQ(npc.GetValidTravelLevelIds(), (std::vector<int>{13, 15, 23}));
}

TEST_F(ModelWiringWithCatalogueTest, DialogGroupChoiceReadsTheRunsChatRecords) {
  Player* p = MakePlayer();
  p->currentLevelIndex = 7;
  VyrNPC npc;
  npc.npcId = 3;
  npc.levelDefiniteDialogGroups.resize(2);
  npc.levelDefiniteDialogGroups[0].triggerLevel = 7;
  npc.levelDefiniteDialogGroups[0].dialogGroupId = 1;
  npc.levelDefiniteDialogGroups[1].triggerLevel = 7;
  npc.levelDefiniteDialogGroups[1].dialogGroupId = 2;
  npc.levelUndefiniteDialogGroups.resize(1);
  npc.levelUndefiniteDialogGroups[0].dialogGroupId = 9;

  ASSERT_NE(npc.FindQulifiedDialogGroup(*p), nullptr);
  EXPECT_EQ(npc.FindQulifiedDialogGroup(*p)->dialogGroupId, 1);
  // The record is written after the first choice, and the calls below must already take it into
  // account.
  WriteFile(Data("ChatRecords.json"), R"({"Items":[{"npcId":3,"npcDialogGroupID":1}]})");
  EXPECT_TRUE(npc.CheckDialogGroupFinished(npc.levelDefiniteDialogGroups[0]));
  EXPECT_FALSE(npc.CheckDialogGroupFinished(npc.levelDefiniteDialogGroups[1]));
  // Group 2 also triggers on floor 7 and is unfinished, yet the choice goes to the undefinite
  // group and not to the next definite one.
  EXPECT_EQ(npc.FindQulifiedDialogGroup(*p)->dialogGroupId, 9);
}

TEST(CraftingRecipeTest, RecipeStandsForItsEquipmentPiece) {
  EquipmentModel model;
  model.itemId = 105;
  model.itemName = "长剑";
  model.itemDescription = "锋利";
  CraftingRecipe recipe(model);
  EXPECT_EQ(recipe.itemId, 0);
  recipe.InitWithItemModel(model);
  // The recipe gets its own id, here 105 + 400 = 505, and keeps the id of the piece in
  // craftItemId.
  EXPECT_EQ(recipe.itemId, 505);
  EXPECT_EQ(recipe.craftItemId, 105);
  EXPECT_EQ(recipe.spriteName, "craftingRecipes");
  EXPECT_EQ(recipe.itemName, "长剑");
  EXPECT_EQ(recipe.itemDescription, "锋利");
  EXPECT_EQ(recipe.itemCount, 1);
}

}  // namespace
