/*
 * Exercises the player's bag through adding, stacking, splitting, sorting, equipping and removing
 * items. The bag shows up in two views that must agree: allItemsInBag, the ordered display list,
 * and the lists by kind, such as allConsumablesInBag and allEquipmentsInBag. An equipped piece
 * leaves the display list and sits in a slot of allEquipedEquipments. The tests therefore check
 * both views after a change, and use pointer comparison where two entries share an id.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/CommonData.h"
#include "model/Consumables.h"
#include "model/SkillScroll.h"
#include "tests/model/ModelFixture.h"

namespace {

using namespace Quillmere;
using testing_support::ModelTest;

class PlayerBagTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    MakePlayer();
  }
  std::vector<int> DisplayIds() const {
    std::vector<int> ids;
    for (const auto& item : player_->allItemsInBag) ids.push_back(item->itemId);
    return ids;
  }
};

TEST_F(PlayerBagTest, PotionsStackAndRemovalSaysWhenTheEntryIsGone) {
  auto first = Item::NewItemWith(300, 1);
  player_->AddItem(first, -1);
  player_->AddItem(Item::NewItemWith(300, 1), -1);
  ASSERT_EQ(player_->allItemsInBag.size(), 1u);
  ASSERT_EQ(player_->allConsumablesInBag.size(), 1u);
  EXPECT_EQ(player_->allConsumablesInBag[0]->itemCount, 2);

  EXPECT_FALSE(player_->RemoveItem(first, 1));
  EXPECT_EQ(player_->allConsumablesInBag[0]->itemCount, 1);
  EXPECT_TRUE(player_->RemoveItem(first, 1));
  EXPECT_TRUE(player_->allItemsInBag.empty());
  EXPECT_TRUE(player_->allConsumablesInBag.empty());

  // False has two meanings: part of the stack is still there, as after the first removal, or
  // nothing was found, as here. Only the log line tells them apart.
  EXPECT_FALSE(player_->RemoveItem(first, 1));
  EXPECT_TRUE(engine::Log::CapturedContains("未找到物品"));
  player_->AddItem(nullptr, -1);
  EXPECT_TRUE(engine::Log::CapturedContains("添加的物品为null"));
}

TEST_F(PlayerBagTest, CapacityCountsEntriesOfOnePage) {
  player_->AddItem(Item::NewItemWith(300, 1), -1);
  // Starts at 1 because the potion stack already takes one entry, so the page ends up exactly
  // full.
  for (int i = 1; i < CommonData::singleBagItemVolume; ++i) player_->AddItem(MakePiece(EquipmentType::Helmet), -1);
  ASSERT_EQ(player_->allItemsInBag.size(), 21u);

  EXPECT_TRUE(player_->CheckBagFull(Item::NewItemWith(301, 1)));
  EXPECT_FALSE(player_->CheckBagFull(Item::NewItemWith(300, 1))) << "it joins the carried stack";
  EXPECT_TRUE(player_->CheckBagFull(MakePiece(EquipmentType::Helmet)));
  auto scroll = std::make_shared<SkillScroll>();
  scroll->itemId = 500;
  player_->AddItem(std::make_shared<SkillScroll>(*scroll), -1);
  // Index 0 is the potion stack, so this drops a helmet and takes the bag from 22 entries to 21.
  player_->RemoveItem(player_->allItemsInBag[1], 1);  // back to 21 entries, one a scroll
  EXPECT_TRUE(player_->CheckBagFull(scroll)) << "scrolls never stack";

  data().bag2 = true;
  EXPECT_EQ(player_->maxBagCount(), 2);
  EXPECT_FALSE(player_->CheckBagFull(Item::NewItemWith(301, 1)));
}

TEST_F(PlayerBagTest, EquipmentWithACountBecomesSeparatePieces) {
  random_->PushFloat(1.1f);
  auto piece = MakePiece(EquipmentType::Ring, 3);
  piece->itemCount = 3;
  player_->AddItem(piece, -1);
  ASSERT_EQ(player_->allEquipmentsInBag.size(), 3u);
  ASSERT_EQ(player_->allItemsInBag.size(), 3u);
  // Different objects, so a later change to one piece can't reach the others.
  EXPECT_NE(player_->allEquipmentsInBag[0], player_->allEquipmentsInBag[1]);
  for (const auto& p : player_->allEquipmentsInBag) {
    EXPECT_EQ(p->itemCount, 1);
    EXPECT_EQ(p->moveSpeedGain, 3);
  }
  EXPECT_TRUE(player_->RemoveItem(player_->allEquipmentsInBag[1], 1));
  EXPECT_EQ(player_->allEquipmentsInBag.size(), 2u);
  EXPECT_EQ(player_->allItemsInBag.size(), 2u);
}

TEST_F(PlayerBagTest, ArrangeIsStableByIdAndLookupsUseIdentity) {
  std::vector<std::shared_ptr<Item>> entries;
  for (int id : {5, 3, 5, 1}) {
    auto piece = MakePiece(EquipmentType::Helmet);
    piece->itemId = id;
    entries.push_back(piece);
    player_->AddItem(piece, -1);
  }
  player_->ArrangeBagItems();
  EXPECT_EQ(DisplayIds(), (std::vector<int>{1, 3, 5, 5}));
  // Ids can't tell the two fives apart, so pointers show that the one added first still comes
  // first.
  EXPECT_EQ(player_->allItemsInBag[2], entries[0]);
  EXPECT_EQ(player_->allItemsInBag[3], entries[2]);
  EXPECT_EQ(player_->GetItemIndexInBag(entries[2]), 3);
  EXPECT_FALSE(player_->CheckItemExistInBag(MakePiece(EquipmentType::Helmet)));

  player_->AddItem(Item::NewItemWith(300, 1), 1);
  EXPECT_EQ(DisplayIds(), (std::vector<int>{1, 300, 3, 5, 5}));
  // A consumable is found by its id: this is a new object with a count of 4, while the bag holds
  // 1.
  EXPECT_TRUE(player_->CheckItemExistInBag(Item::NewItemWith(300, 4)));
}

TEST_F(PlayerBagTest, RemovingAnEquippedPieceEmptiesItsSlotWithoutRecompute) {
  auto ring = MakePiece(EquipmentType::Ring, 10);
  player_->originalMoveSpeed = 50;
  player_->AddItem(ring, -1);
  player_->EquipEquipment(ring, 5);
  // Base 50 plus the ring's gain of 10.
  EXPECT_EQ(player_->moveSpeed(), 60);
  EXPECT_EQ(player_->GetEquipmentIndexInPanel(ring), 5);
  EXPECT_TRUE(player_->allItemsInBag.empty());

  EXPECT_TRUE(player_->RemoveItem(ring, 1));
  EXPECT_EQ(player_->GetEquipmentIndexInPanel(ring), -1);
  // An empty slot holds a placeholder with a negative id, not a null pointer.
  EXPECT_LT(player_->allEquipedEquipments[5]->itemId, 0);
  // The ring's 10 is still counted after its removal, so a caller that needs current values has to
  // trigger a recompute itself.
  EXPECT_EQ(player_->moveSpeed(), 60);
  EXPECT_EQ(player_->EquipEquipment(ring, 9), PropertyChange()) << "a slot out of range is ignored";
}

}  // namespace
