/*
 * Checks how items are made from table records and how their gains, prices and texts are worked
 * out. SetUp puts one record into each of several tables, with ids at the edges of the id bands,
 * and Item::NewItemWith picks the kind from the id. The equipment and gemstone tests build their
 * models directly and queue values in random_, so each roll has a known result. Values must be
 * queued in the order in which the code draws them.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "model/Consumables.h"
#include "model/Equipment.h"
#include "model/PropertyGemstone.h"
#include "model/SkillScroll.h"
#include "model/SpecialItem.h"
#include "tests/model/ModelFixture.h"

namespace {

using namespace Quillmere;
using testing_support::ModelTest;

class ItemTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    data().equipmentModels = {Piece(299, EquipmentType::Armor)};
    ConsumablesModel c;
    c.itemId = 300;
    data().consumablesModels = {c};
    PropertyGemstoneModel g;
    g.itemId = 499;
    g.grade = GemstoneGrade::High;
    data().propertyGemstoneModels = {g};
    SkillScrollModel s;
    s.itemId = 500;
    s.skillId = 12;
    data().skillScrollModels = {s};
    SpecialItemModel sp;
    sp.itemId = 699;
    sp.specialItemType = SpecialItemType::QianDai;
    data().specialItemModels = {sp};
  }

  // Attack 10 and price 100 make the factors easy to read: an attack of 12 means a roll of 1.2,
  // and a price of 300 means a tripled price.
  static EquipmentModel Attack10(EquipmentDefaultQuality q, int grade = 1) {
    EquipmentModel m = Piece(7, EquipmentType::Weapon);
    m.defaultQuality = q;
    m.attackGain = 10;
    m.price = 100;
    m.equipmentGrade = grade;
    m.attackSpeed = AttackSpeed::Fast;
    return m;
  }
};

TEST_F(ItemTest, IdBandsChooseTheKind) {
  // Ids 299 and 300 sit on either side of a band edge, as do 499 and 500, and 699 and 700. Id 700
  // gives null, and the log check below shows that it does so without the not-found message.
  struct Case { int id; ItemType kind; bool made; };
  for (auto c : std::vector<Case>{{299, ItemType::Equipment, true},
                                  {300, ItemType::Consumables, true},
                                  {499, ItemType::PropertyGemstone, true},
                                  {500, ItemType::SkillScroll, true},
                                  {699, ItemType::SpecialItem, true},
                                  {700, ItemType::SpellItem, false}}) {
    SCOPED_TRACE(c.id);
    auto item = Item::NewItemWith(c.id, 2);
    ASSERT_EQ(item != nullptr, c.made);
    if (!item) continue;
    EXPECT_EQ(item->itemType, c.kind);
    EXPECT_EQ(item->itemId, c.id);
    EXPECT_EQ(item->itemCount, 2);
    EXPECT_TRUE(item->isNewItem);
  }
  EXPECT_EQ(std::dynamic_pointer_cast<SkillScroll>(Item::NewItemWith(500, 1))->skillId, 12);
  EXPECT_FALSE(engine::Log::CapturedContains("未找到id为"));

  // No table filled in SetUp holds 450, so the result is null and the id is logged.
  EXPECT_EQ(Item::NewItemWith(450, 1), nullptr);
  EXPECT_TRUE(engine::Log::CapturedContains("未找到id为450的物品"));
}

TEST_F(ItemTest, QualitySetsFactorPriceAndSpecialProperties) {
  random_->PushFloat(1.2f);
  Equipment gray(Attack10(EquipmentDefaultQuality::Gray), 1);
  EXPECT_EQ(gray.quality, EquipmentQuality::Gray);
  EXPECT_EQ(gray.attackGain, 12);
  EXPECT_EQ(gray.price, 100);

  Equipment purple(Attack10(EquipmentDefaultQuality::Purple), 1);
  EXPECT_EQ(purple.attackGain, 10);
  EXPECT_EQ(purple.price, 100);
  // A purple piece cannot be turned gold; the call leaves its quality as it was.
  purple.SetToGoldQuality();
  EXPECT_EQ(purple.quality, EquipmentQuality::Purple);

  // Grade decides whether gold raises the price: grade 9 triples 100 to 300, while grade 10 stays
  // at 100.
  Equipment gold9(Attack10(EquipmentDefaultQuality::Gold, 9), 1);
  Equipment gold10(Attack10(EquipmentDefaultQuality::Gold, 10), 1);
  EXPECT_EQ(gold9.price, 300);
  EXPECT_EQ(gold10.price, 100);
  EXPECT_EQ(gold10.attackGain, 10);

  // Roll 70 is Blue; the special-property draw then picks the armor entry.
  EquipmentModel blueModel = Attack10(EquipmentDefaultQuality::Random);
  blueModel.specProperties = {PropertySet(PropertyType::Crit, 0.05f), PropertySet(PropertyType::Armor, 3.7f)};
  // Queued in drawing order: the quality roll, the attack factor, then the index of the special
  // property.
  random_->PushInt(70);
  random_->PushFloat(1.2f);
  random_->PushInt(1);
  Equipment blue(blueModel, 1);
  EXPECT_EQ(blue.quality, EquipmentQuality::Blue);
  EXPECT_EQ(blue.price, 200);
  // The armor property of 3.7 is cut to 3. Crit stays 0 because just one entry of the list is
  // applied.
  EXPECT_EQ(blue.armorGain, 3);
  EXPECT_EQ(blue.critGain, 0);
  EXPECT_EQ(blue.itemDescription, "攻击 +12\n攻速：快速");
  EXPECT_EQ(blue.attachedPropertyDescription, "护甲 +3");
}

TEST_F(ItemTest, DescriptionLines) {
  EquipmentModel m = Piece(8, EquipmentType::Helmet);
  // A fraction is shown as a percentage without needless zeros: 0.125 becomes 12.5% and 0.5
  // becomes 50%.
  m.critGain = 0.125f;
  m.critHurtScalerGain = 0.5f;
  m.armorGain = -2;
  m.attackSpeed = AttackSpeed::Slow;
  Equipment helmet(m, 1);
  EXPECT_EQ(helmet.itemDescription, "暴击 +12.5%\n暴击伤害 +50%") << "no speed line on a helmet, none for a loss";

  EquipmentModel w = Piece(9, EquipmentType::Weapon);
  // This speed value adds no line even on a weapon, so the text is the attack line alone.
  w.attackSpeed = AttackSpeed::NoInterval;
  w.attackGain = 4;
  EXPECT_EQ(Equipment(w, 1).itemDescription, "攻击 +4");
}

TEST_F(ItemTest, GemstoneRollsOnlyItsFirstPositiveBase) {
  PropertyGemstoneModel m;
  m.itemId = 410;
  m.armorGainBase = 0;
  // Two bases are positive, so the test can tell that the roll stops at the first; armor is 0 and
  // is passed over.
  m.magicResistDecreaseGainBase = 10;
  m.critGainBase = 10;
  PropertyGemstone stone(m, 3);
  PropertyGemstone copy(stone, 1);
  // Making or copying a stone does not roll its gain; that happens when the stone is added to a
  // piece.
  EXPECT_EQ(copy.magicResistDecreaseGain, 0);
  EXPECT_EQ(copy.itemCount, 1);

  Equipment piece(Piece(1, EquipmentType::Ring), 1);
  random_->PushFloat(1.25f);  // 12.5 rounds to the even 12
  piece.AddPropertyGemstone(copy);
  ASSERT_EQ(piece.attachedPropertyGemstones.size(), 1u);
  EXPECT_EQ(piece.attachedPropertyGemstones[0].magicResistDecreaseGain, 12);
  EXPECT_EQ(piece.attachedPropertyGemstones[0].critGain, 0);
  EXPECT_EQ(piece.attachedPropertyGemstones[0].propertyDescription, "抗性穿透 +12");

  auto removed = piece.RemovePropertyGemstons();
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(removed[0].itemCount, 1);
  // The first removal emptied the piece, so a second one gives back nothing.
  EXPECT_TRUE(piece.RemovePropertyGemstons().empty());

  // With no positive base there is nothing to roll, and the text must stay empty.
  PropertyGemstone blank(PropertyGemstoneModel{}, 1);
  blank.GemStonePropertyConfigure();
  EXPECT_EQ(blank.propertyDescription, "");
}

}  // namespace
