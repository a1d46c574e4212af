/*
 * Uses special items and skill scrolls on a newly entered floor and checks both what changed in
 * the player or the map and the flag that tells whether the use took effect. The first test runs a
 * table of cases that prepare the state, use the item and check the result. The second clicks a
 * cell of the quick-use strip and watches the stack count, and the third uses scrolls directly.
 * They share the main player, so the bag lists are cleared before items are counted. Refusals are
 * read from the toasts on the HUD.
 */
#include <functional>
#include <string>
#include <vector>

#include "battle/BattlePlayerUIController.h"
#include "engine/anim/Armature.h"
#include "engine/render/Camera.h"
#include "explore/Trap.h"
#include "explore_ui/ConsumablesCell.h"
#include "explore_ui/ConsumablesDisplay.h"
#include "foundation/CommonData.h"
#include "model/Equipment.h"
#include "model/SkillScroll.h"
#include "model/SpecialItem.h"
#include "tests/scenario/MapEventsFixture.h"

using namespace Quillmere;

namespace testing_support {
namespace {

// Using the special items of the shipped item table on a floor of the shipped data set
// (level file 0, with its monsters, traps and mask), and the quick-use strip that spends
// one only when it took effect.
class ItemUseEventsTest : public MapEventsTest {
 protected:
  // The base SetUp comes first, then EnterFloor fills em and bp, which the tests dereference
  // unchecked. A failed ASSERT here makes gtest skip the test body.
  void SetUp() override {
    MapEventsTest::SetUp();
    ASSERT_TRUE(EnterFloor(0, 0));
  }
  Player& player() { return *Player::mainPlayer(); }
  // Special items have the id 600 plus their enum value, so value 13 is item 613. The cast gives
  // null if the table holds another kind of item there, which the caller asserts against.
  static std::shared_ptr<SpecialItem> Special(SpecialItemType type) {
    return std::dynamic_pointer_cast<SpecialItem>(Item::NewItemWith(600 + static_cast<int>(type), 1));
  }
  // A piece of the table with two gemstones inlaid.
  static std::shared_ptr<Equipment> PieceWithGems(int gems) {
    auto piece = std::dynamic_pointer_cast<Equipment>(Item::NewItemWith(0, 1));
    // Starting from Gray makes the later check for Gold prove a change of quality.
    piece->ResetPropertiesByQuality(EquipmentQuality::Gray);
    // The ids run on from 400, so two gems are the different items 400 and 401.
    for (int i = 0; i < gems; ++i)
      piece->AddPropertyGemstone(*std::dynamic_pointer_cast<PropertyGemstone>(Item::NewItemWith(400 + i, 1)));
    return piece;
  }
  // Asks again before each addition, so a bag that is already full gets nothing more.
  void FillBag() {
    while (!player().CheckBagFull(Item::NewItemWith(0, 1))) player().AddItem(Item::NewItemWith(0, 1), -1);
  }
  // Sums the stack counts rather than the entries: one entry holding two gemstones counts as 2.
  int Gems() {
    int n = 0;
    for (auto& g : player().allPropertyGemstonesInBag) n += g->itemCount;
    return n;
  }
  int ActiveTraps() {
    int n = 0;
    for (auto& t : Gen()->allTrapsInMap)
      if (t && t->bc2d->enabled()) ++n;
    return n;
  }
  // Entries whose monster is gone are skipped, so the size of the list would not do as the count.
  int Monsters() {
    int n = 0;
    for (auto& m : Gen()->allMonstersInMap)
      if (m) ++n;
    return n;
  }
};

TEST_F(ItemUseEventsTest, EachSpecialItemTakesItsEffectOrSaysWhyNot) {
  struct Case {
    SpecialItemType type;
    std::function<void()> before;
    // A function and not a value, because the piece is made only when the case's before step runs;
    // a value taken while the table is built would be null.
    std::function<std::shared_ptr<Item>()> target;
    bool takesEffect;
    std::function<void()> check;
  };
  auto none = [] {};
  auto noTarget = []() -> std::shared_ptr<Item> { return nullptr; };
  std::shared_ptr<Equipment> piece;
  // Baselines written by a case's before step and read by its check. The cases run one after
  // another on the same floor, so a change is measured from the state just before the use.
  int gold = 0, points = 0, level = 0, gems = 0, monsters = 0;
  Item* refreshed = nullptr;
  const std::vector<Case> cases = {
      {SpecialItemType::TuiMoJuanZhou, [&] { piece = PieceWithGems(2); gems = Gems(); }, [&] { return piece; }, true,
       [&] {
         EXPECT_TRUE(piece->attachedPropertyGemstones.empty());
         // The gemstone list was cleared before the count, so this goes from 0 to 2: both gems
         // moved from the piece to the bag.
         EXPECT_EQ(Gems(), gems + 2);
         EXPECT_EQ(refreshed, piece.get());
       }},
      {SpecialItemType::TuiMoJuanZhou, [&] { piece = PieceWithGems(0); }, [&] { return piece; }, false,
       [&] { EXPECT_TRUE(Toasted(SpecialItem::kNoGemstoneTint)); }},
      {SpecialItemType::TuiMoJuanZhou, [&] { piece = PieceWithGems(1); FillBag(); }, [&] { return piece; }, false,
       [&] {
         EXPECT_TRUE(Toasted(SpecialItem::kBagFullTint));
         EXPECT_EQ(piece->attachedPropertyGemstones.size(), 1u) << "the gemstone stays inlaid";
       }},
      {SpecialItemType::ChongZhuShi, [&] { piece = PieceWithGems(0); }, [&] { return piece; }, true,
       [&] { EXPECT_EQ(refreshed, piece.get()); }},
      {SpecialItemType::ChongZhuShi, none, noTarget, false, none},
      {SpecialItemType::YinShenYuPai, [&] { bp->SetFadeStepsLeft(0); }, noTarget, true,
       [&] { EXPECT_EQ(bp->fadeStepsLeft(), 20); }},
      {SpecialItemType::YinShenYuPai, [&] { bp->SetFadeStepsLeft(25); }, noTarget, true,
       [&] { EXPECT_EQ(bp->fadeStepsLeft(), 25); }},
      {SpecialItemType::DianJinFuShi, [&] { piece = PieceWithGems(0); }, [&] { return piece; }, true,
       [&] { EXPECT_EQ(piece->quality, EquipmentQuality::Gold); }},
      {SpecialItemType::DianJinFuShi, none, noTarget, false, none},
      {SpecialItemType::TieYaoShi, none, noTarget, false, none},
      {SpecialItemType::TongYaoShi, none, noTarget, false, none},
      {SpecialItemType::JinYaoShi, none, noTarget, false, none},
      {SpecialItemType::WanNengYaoShi, none, noTarget, false, none},
      {SpecialItemType::QiaoZhen, none, noTarget, false, none},
      {SpecialItemType::QianDai, [&] { gold = player().totalGold; }, noTarget, true,
       [&] { EXPECT_EQ(player().totalGold, gold + 500); }},
      {SpecialItemType::ShenMiYaoJi, [&] { points = player().skillNumLeft; }, noTarget, true,
       [&] { EXPECT_EQ(player().skillNumLeft, points + 2); }},
      {SpecialItemType::ShenMiMianJu, [&] { bp->SetFadeStepsLeft(25); }, noTarget, true,
       [&] { EXPECT_EQ(bp->fadeStepsLeft(), 30); }},
      {SpecialItemType::JingYanZhiShu, [&] { level = player().agentLevel; }, noTarget, true,
       [&] { EXPECT_EQ(player().agentLevel, level + 1); }},
      {SpecialItemType::BaoXiang, [&] { gems = Gems(); }, noTarget, true,
       [&] {
         EXPECT_GE(Gems(), gems + 1);
         EXPECT_LE(Gems(), gems + 3);
         // The bag held no gemstones before the use, so the grades checked here are those of the
         // box's own gems.
         for (auto& g : player().allPropertyGemstonesInBag) EXPECT_EQ(g->grade, GemstoneGrade::High);
       }},
      {SpecialItemType::BaoXiang, [&] { FillBag(); gems = Gems(); }, noTarget, false,
       [&] {
         EXPECT_TRUE(Toasted(SpecialItem::kBagFullTint));
         EXPECT_EQ(Gems(), gems);
       }},
      {SpecialItemType::CaoYao, [&] { player().SetHealth(10); }, noTarget, true,
       [&] { EXPECT_EQ(player().health(), std::min(player().maxHealth(), 10 + int(std::nearbyint(player().maxHealth() * 0.4f)))); }},
      {SpecialItemType::QuSanChangDi, [&] { monsters = Monsters(); }, noTarget, true,
       [&] { EXPECT_EQ(Monsters(), monsters - 1) << "a share of 0.3, at least one"; }},
      {SpecialItemType::QuSanLingDang, [&] { monsters = Monsters(); }, noTarget, true,
       [&] { EXPECT_LT(Monsters(), monsters); }},
      {SpecialItemType::HuoBa, none, noTarget, true,
       [&] {
         engine::GameObject* mask = engine::Camera::main()->gameObject()->FindChild("ExploreMask");
         // The animation is checked only if the camera carries a mask with an armature; without
         // one the case still checks the flag.
         if (auto* anim = mask ? mask->GetComponent<engine::Armature>() : nullptr) {
           EXPECT_EQ(anim->lastAnimationName(), CommonData::exploreLightMaskAnimName);
         }
       }},
      {SpecialItemType::YouDeng, none, noTarget, true, none},
      {SpecialItemType::KaiGuan, [&] { ASSERT_GT(ActiveTraps(), 0); }, noTarget, true,
       [&] { EXPECT_EQ(ActiveTraps(), 0); }},
      {SpecialItemType::SiYeCao, [&] { player().luckInOpenTreasure = 0; }, noTarget, true,
       [&] { EXPECT_EQ(player().luckInOpenTreasure, 1); }},
      {SpecialItemType::XingYunYuMao, [&] { player().luckInMonsterTreasure = 0; }, noTarget, true,
       [&] { EXPECT_EQ(player().luckInMonsterTreasure, 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Undoes what earlier cases left, above all a filled bag, which would turn the next gemstone
    // case into a refusal.
    player().allEquipmentsInBag.clear(), player().allPropertyGemstonesInBag.clear(), player().allItemsInBag.clear();
    // Toasted matches any toast still standing, and two cases expect the same bag-full text, so
    // the widget is switched off and on between cases.
    if (toasts) toasts->gameObject()->SetActive(false), toasts->gameObject()->SetActive(true);
    refreshed = nullptr;
    c.before();
    std::shared_ptr<SpecialItem> item = Special(c.type);
    ASSERT_TRUE(item);
    ASSERT_EQ(item->specialItemType, c.type);
    // Starts as the opposite of the expected answer, so a use that never writes the flag fails: a
    // case expecting true begins with false.
    bool tookEffect = !c.takesEffect;
    item->UseSpecialItem(c.target(), [&](Item* changed) { refreshed = changed; }, &tookEffect);
    EXPECT_EQ(tookEffect, c.takesEffect);
    c.check();
  }
}

TEST_F(ItemUseEventsTest, TheStripSpendsAnItemOnlyWhenItTookEffect) {
  player().allConsumablesInBag.clear(), player().allSpecialItemsInBag.clear(), player().allItemsInBag.clear();
  player().AddItem(Item::NewItemWith(613, 2), -1);  // a gemstone box
  ConsumablesDisplay* strip = em->expUICtr->bpUICtr->consDisplay.Get();
  ASSERT_TRUE(strip);
  // The strip is refreshed after the item is added, so that its first cell holds the box.
  em->expUICtr->UpdateBottomBar();
  ConsumablesCell* cell = strip->consCells.at(0).Get();
  ASSERT_TRUE(cell->item && cell->item->itemId == 613);

  FillBag();
  cell->OnConsumablesClick();
  EXPECT_TRUE(Toasted(SpecialItem::kBagFullTint));
  EXPECT_EQ(player().allSpecialItemsInBag.at(0)->itemCount, 2) << "kept while the bag is full";

  while (!player().allEquipmentsInBag.empty()) player().RemoveItem(player().allEquipmentsInBag.back(), 1);
  // The same cell is clicked again with the equipment gone: the stack of 2 that survived the
  // refusal now drops to 1 and gemstones are in the bag.
  cell->OnConsumablesClick();
  EXPECT_EQ(player().allSpecialItemsInBag.at(0)->itemCount, 1);
  EXPECT_FALSE(player().allPropertyGemstonesInBag.empty());
}

TEST_F(ItemUseEventsTest, AScrollTeachesItsSkillOnceAndOnlyUpToSix) {
  auto scroll = std::dynamic_pointer_cast<SkillScroll>(Item::NewItemWith(500, 1));
  ASSERT_TRUE(scroll);
  ASSERT_FALSE(player().CheckSkillHasLearned(scroll->skillId));
  bool tookEffect = false;
  scroll->UseSkillScroll(&tookEffect);
  EXPECT_TRUE(tookEffect);
  EXPECT_TRUE(player().CheckSkillHasLearned(scroll->skillId));
  EXPECT_EQ(player().allLearnedSkillsRecord.back().skillId, scroll->skillId);

  // The flag is still true from the first use, so the second must write false itself.
  scroll->UseSkillScroll(&tookEffect);
  EXPECT_FALSE(tookEffect);
  EXPECT_TRUE(Toasted(SkillScroll::kSkillLearnedTint));

  const int maxSkills = player().maxSkillCount;
  // Lowers the cap to the number already learned, so the next scroll meets a full list without
  // more skills having to be taught.
  player().maxSkillCount = static_cast<int>(player().allLearnedSkills.size());
  // A different scroll, so that the refusal comes from the full list and not from a skill already
  // known.
  auto other = std::dynamic_pointer_cast<SkillScroll>(Item::NewItemWith(501, 1));
  ASSERT_TRUE(other);
  other->UseSkillScroll(&tookEffect);
  EXPECT_FALSE(tookEffect);
  EXPECT_TRUE(Toasted(SkillScroll::kSkillsFullTint));
  EXPECT_FALSE(player().CheckSkillHasLearned(other->skillId));
  player().maxSkillCount = maxSkills;
}

}  // namespace
}  // namespace testing_support
