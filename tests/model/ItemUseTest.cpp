/*
 * Checks what using items and learning words does to the player. Consumables change current values
 * and the saved bases together, so a gain survives the next recompute, and they return a
 * PropertyChange for part of what they did. Spell items make equipment suited to the highest floor
 * reached, spell words are drawn without repeats until the table is used up, and titles are
 * awarded from word counts confirmed by the data source. The tests share player_ and the lists
 * behind data(), so each sets the values it depends on first.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "battle/BattleAgentController.h"
#include "model/Consumables.h"
#include "model/LearnTitleQualification.h"
#include "model/SpellItem.h"
#include "tests/model/ModelFixture.h"

namespace {

using namespace Quillmere;
using testing_support::ModelTest;

// Adds nothing to its base class; it gives the test a concrete component to attach when a heal has
// to pass through a controller.
class UseTestController : public BattleAgentController {
  ENGINE_COMPONENT(UseTestController)
};

class ItemUseTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    MakePlayer();
    player_->originalMaxHealth = 100;
    player_->originalMaxMana = 40;
    // Lies well inside the range of 20 to 100 that the agent tests expect for move speed, so a
    // gain of 5 shows in full and is not hidden by a limit.
    player_->originalMoveSpeed = 50;
    // Turns the base values just set into the player's current ones before the test body reads
    // them.
    player_->ResetBattleAgentProperties(true);
  }
};

// Each gain of a consumable, used from the bag (no controller): the rise of the current
// value, kept by a recompute through the saved base, and what the change reports.
TEST_F(ItemUseTest, EachConsumableGainRaisesTheValueAndItsBaseAndReportsIt) {
  using Gain = std::function<void(ConsumablesGains&)>;
  using Read = std::function<float(const Player&)>;
  using Report = std::function<float(const PropertyChange&)>;
  // One row per gain: how to set it on the model, how to read the player's value, the expected
  // rise, and how to read the reported change. The reader returns float so that whole numbers and
  // fractions share one table.
  struct Case {
    const char* name;
    Gain gain;
    Read current;
    float expected;
    Report reported;  // null: not reported
    float report;
  };
  // Crit, dodge and the hurt scalers are given in whole percent and stored as fractions, so a crit
  // gain of 5 raises crit by 0.05. The other rows rise by the number given.
  const std::vector<Case> cases = {
      {"attack", [](auto& g) { g.attackGain = 3; }, [](auto& p) { return p.attack(); }, 3,
       [](auto& c) { return c.attackChange; }, 3},
      {"magic attack", [](auto& g) { g.magicAttackGain = 4; }, [](auto& p) { return p.magicAttack(); }, 4,
       [](auto& c) { return c.magicAttackChange; }, 4},
      {"armor", [](auto& g) { g.armorGain = 5; }, [](auto& p) { return p.armor(); }, 5,
       [](auto& c) { return c.armorChange; }, 5},
      {"magic resist", [](auto& g) { g.magicResistGain = 6; }, [](auto& p) { return p.magicResist(); }, 6,
       [](auto& c) { return c.magicResistChange; }, 6},
      {"armor decrease", [](auto& g) { g.armorDecreaseGain = 2; }, [](auto& p) { return p.armorDecrease(); }, 2,
       [](auto& c) { return c.armorDecreaseChange; }, 2},
      {"resist decrease", [](auto& g) { g.magicResistDecreaseGain = 2; },
       [](auto& p) { return p.magicResistDecrease(); }, 2, [](auto& c) { return c.magicResistDecreaseChange; }, 2},
      {"move speed", [](auto& g) { g.moveSpeedGain = 5; }, [](auto& p) { return p.moveSpeed(); }, 5, nullptr, 0},
      {"crit", [](auto& g) { g.critGain = 5; }, [](auto& p) { return p.crit(); }, 0.05f,
       [](auto& c) { return c.critChange; }, 0.05f},
      {"dodge", [](auto& g) { g.dodgeGain = 10; }, [](auto& p) { return p.dodge(); }, 0.1f,
       [](auto& c) { return c.dodgeChange; }, 0.1f},
      {"crit hurt", [](auto& g) { g.critHurtScalerGain = 10; }, [](auto& p) { return p.critHurtScaler(); }, 0.1f,
       nullptr, 0},
      {"physical hurt", [](auto& g) { g.physicalHurtScalerGain = 20; },
       [](auto& p) { return p.physicalHurtScaler(); }, 0.2f, nullptr, 0},
      {"magical hurt", [](auto& g) { g.magicalHurtScalerGain = 30; }, [](auto& p) { return p.magicalHurtScaler(); },
       0.3f, nullptr, 0},
      {"extra gold", [](auto& g) { g.extraGoldGain = 7; }, [](auto& p) { return p.extraGold(); }, 7,
       [](auto& c) { return c.extraGoldChange; }, 7},
      {"extra experience", [](auto& g) { g.extraExperienceGain = 8; }, [](auto& p) { return p.extraExperience(); },
       8, [](auto& c) { return c.extraExperienceChange; }, 8},
      {"health recovery", [](auto& g) { g.healthRecoveryGain = 9; }, [](auto& p) { return p.healthRecovery(); }, 9,
       [](auto& c) { return c.healthRecoveryChange; }, 9},
      {"magic recovery", [](auto& g) { g.magicRecoveryGain = 1; }, [](auto& p) { return p.magicRecovery(); }, 1,
       [](auto& c) { return c.magicRecoveryChange; }, 1},
      {"experience", [](auto& g) { g.experienceGain = 40; }, [](auto& p) { return float(p.experience); }, 40, nullptr,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows run on the same player and their gains add up, so each row compares with the value just
    // before its own use and not with a fixed number.
    const float before = c.current(*player_);
    ConsumablesModel model;
    model.itemId = 300;
    c.gain(model);
    Consumables potion(model, 1);
    PropertyChange change = potion.UseConsumables(nullptr);
    EXPECT_FLOAT_EQ(c.current(*player_) - before, c.expected);
    if (c.reported) {
      EXPECT_FLOAT_EQ(c.reported(change), c.report);
    } else {
      // The whole change is compared with an empty one, so a gain that leaked into some other
      // field would also fail.
      EXPECT_EQ(change, PropertyChange()) << "reports nothing";
    }
    // Recomputing rebuilds the values from the saved bases. A gain written to the current value
    // alone would be lost here.
    player_->ResetBattleAgentProperties(false);
    EXPECT_FLOAT_EQ(c.current(*player_) - before, c.expected) << "kept by the next recompute";
  }
}

TEST_F(ItemUseTest, MaximaRescaleTheirValueRoundedAndHealsAddTheRecovery) {
  struct Case {
    int maxHealthGain, health, maxManaGain, mana;
    int wantHealth, wantMaxHealth, wantMana, wantMaxMana;
  };
  // 50 of 100 +20 -> 60 of 120; 33 of 100 +5 -> 34.65 -> 35; mana 10 of 40 +2 -> 10.5 -> 10 (half to even).
  for (const Case& c : std::vector<Case>{{20, 50, 0, 40, 60, 120, 40, 40}, {5, 33, 2, 10, 35, 105, 10, 42}}) {
    SCOPED_TRACE(c.maxHealthGain);
    // The row before has raised these bases, so they are put back; otherwise the second row would
    // start from a maximum of 120.
    player_->originalMaxHealth = 100;
    player_->originalMaxMana = 40;
    player_->ResetBattleAgentProperties(true);
    player_->SetHealth(c.health);
    player_->SetMana(c.mana);
    ConsumablesModel model;
    model.maxHealthGain = c.maxHealthGain;
    model.maxManaGain = c.maxManaGain;
    PropertyChange change = Consumables(model, 1).UseConsumables(nullptr);
    EXPECT_EQ(player_->health(), c.wantHealth);
    EXPECT_EQ(player_->maxHealth(), c.wantMaxHealth);
    // The base must rise with the maximum, or the next recompute would take the gain away again.
    EXPECT_EQ(player_->originalMaxHealth, c.wantMaxHealth);
    EXPECT_EQ(player_->mana(), c.wantMana);
    EXPECT_EQ(player_->maxMana(), c.wantMaxMana);
    EXPECT_EQ(change.maxHealthChange, c.maxHealthGain);
    EXPECT_EQ(change.maxManaChange, c.maxManaGain);
  }

  // Heals add the recovery and stop at the maximum; a negative mana gain drains without it.
  player_->originalHealthRecovery = 5;
  player_->originalMagicRecovery = 3;
  // Brings the new recovery bases into the current values, which the heals below use.
  player_->ResetBattleAgentProperties(false);
  player_->SetHealth(10);
  player_->SetMana(10);
  ConsumablesModel heal;
  heal.healthGain = 20;
  heal.manaGain = 4;
  Consumables(heal, 1).UseConsumables(nullptr);
  // Health is 10 + 20 + 5 recovery = 35, and mana is 10 + 4 + 3 recovery = 17.
  EXPECT_EQ(player_->health(), 35);
  EXPECT_EQ(player_->mana(), 17);
  heal.healthGain = 1000;
  heal.manaGain = -12;
  Consumables(heal, 1).UseConsumables(nullptr);
  EXPECT_EQ(player_->health(), player_->maxHealth());
  // 17 - 12 = 5; adding the recovery of 3 to a drain would give 8.
  EXPECT_EQ(player_->mana(), 5);

  // With a fight controller (the quick-use strip) the heal goes through it.
  auto* controller = Make("BattlePlayer", player_->gameObject())->AddComponent<UseTestController>();
  // The controller acts on its agent, so it must be given the player before the potion is used.
  // The expected result is again 10 + 20 + 5 = 35.
  controller->agent = player_;
  player_->SetHealth(10);
  heal.healthGain = 20;
  heal.manaGain = 0;
  Consumables(heal, 1).UseConsumables(controller);
  EXPECT_EQ(player_->health(), 35);
}

// The equipment grade follows the highest floor reached: (floor - 1) / 5 + 1 cut toward
// zero, with 10 made 9.
TEST_F(ItemUseTest, SpellWordsYieldTheirItemOrAGoldPieceOfTheFloorsGrade) {
  auto piece = [](int id, int grade, EquipmentType type, WeaponType weapon) {
    EquipmentModel m;
    m.itemId = id;
    m.equipmentGrade = grade;
    m.equipmentType = type;
    m.weaponType = weapon;
    m.defaultQuality = EquipmentDefaultQuality::Random;
    return m;
  };
  // Two grade-3 staves show that the first match wins, and the sword before them shows that the
  // weapon type counts. Rings exist for grades 1, 2 and 9 only, which leaves gaps for the fallback
  // case.
  data().equipmentModels = {piece(1, 3, EquipmentType::Weapon, WeaponType::Sword),
                            piece(2, 3, EquipmentType::Weapon, WeaponType::Staff),
                            piece(3, 3, EquipmentType::Weapon, WeaponType::Staff),
                            piece(4, 1, EquipmentType::Ring, WeaponType::None),
                            piece(5, 2, EquipmentType::Ring, WeaponType::None),
                            piece(6, 9, EquipmentType::Ring, WeaponType::None)};
  SpellItemModel staff;
  staff.spellItemType = SpellItemType::Equipment;
  // For equipment the first value selects the equipment type and the second the weapon type; here
  // the pair must lead to a staff.
  staff.attachInfo_1 = 0;
  staff.attachInfo_2 = 2;
  // Floor 12 gives (12 - 1) / 5 + 1 = 3, the grade of the staves.
  player_->maxUnlockLevelIndex = 12;
  auto made = std::dynamic_pointer_cast<Equipment>(SpellItem(staff, 1).GenerateItem());
  ASSERT_TRUE(made);
  EXPECT_EQ(made->itemId, 2) << "the first grade-3 staff";
  // The record asks for a random quality, yet a piece made from a spell word is gold.
  EXPECT_EQ(made->quality, EquipmentQuality::Gold);

  SpellItemModel ring;
  ring.spellItemType = SpellItemType::Equipment;
  ring.attachInfo_1 = static_cast<int>(EquipmentType::Ring);
  struct Case { int floor, id; };
  // The floors sit at the edges of the grades: 5 gives 1 and 6 gives 2. Floor 0 gives -1 / 5 = 0
  // and so grade 1, and floor 50 gives 10, which is lowered to 9.
  for (Case c : std::vector<Case>{{0, 4}, {5, 4}, {6, 5}, {10, 5}, {41, 6}, {50, 6}}) {
    player_->maxUnlockLevelIndex = c.floor;
    auto r = SpellItem(ring, 1).GenerateItem();
    ASSERT_TRUE(r) << c.floor;
    EXPECT_EQ(r->itemId, c.id) << c.floor;
  }
  // 19 / 5 + 1 = 4, a grade for which the table has no ring.
  player_->maxUnlockLevelIndex = 20;
  auto anyRing = SpellItem(ring, 1).GenerateItem();
  ASSERT_TRUE(anyRing);
  EXPECT_EQ(anyRing->itemId, 4) << "no grade-4 ring: the first ring";

  SpellItemModel potion;
  potion.spellItemType = SpellItemType::Consumables;
  // For a consumable the same field holds the id of the item to make.
  potion.attachInfo_1 = 301;
  auto p = SpellItem(potion, 1).GenerateItem();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->itemId, 301);
}

TEST_F(ItemUseTest, SpellWordsAreDrawnUnmadeFirstAndAllAgainOnceEachWasMade) {
  EXPECT_FALSE(SpellItemModel::GetAUnusedSpellItemModel()) << "an empty table draws nothing";
  for (const char* spell : {"sword", "staff", "axe"}) {
    SpellItemModel m;
    m.spell = spell;
    data().spellItemModels.push_back(m);
  }
  player_->spellRecord = {"sword", "axe"};
  EXPECT_TRUE(SpellItemModel::CheckHasUsed("axe"));
  EXPECT_FALSE(SpellItemModel::CheckHasUsed("staff"));
  // Only staff is still unmade, so repeated draws must all give it, whatever the random source
  // returns.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(SpellItemModel::GetAUnusedSpellItemModel()->spell, "staff");

  // With every word made, the record is cleared and the draw covers the whole table again; index 2
  // is then axe. The record stays empty afterwards, so drawing a word does not mark it as made.
  player_->spellRecord = {"sword", "axe", "staff"};
  random_->PushInt(2);
  EXPECT_EQ(SpellItemModel::GetAUnusedSpellItemModel()->spell, "axe");
  EXPECT_TRUE(player_->spellRecord.empty());
}

// The title check on the model's word counts (the word table stands behind the data
// source): the lowest unearned title the counts qualify for, once per word list.
TEST_F(ItemUseTest, TitlesGoLowestFirstOncePerListAndOnlyOnTheTablesCounts) {
  struct Case {
    const char* name;
    // The first pair holds the player's own counters and the second pair the counts that the data
    // source reports; they differ in the rows that test the correction.
    int learned, ungrasped, tableLearned, tableUngrasped;
    std::array<bool, 6> earnedBefore;
    int want, learnedAfter;
  };
  // In first only the element at index 0 is true; the remaining ones are filled with false.
  const std::array<bool, 6> none{}, first{true};
  // The share is of words not marked wrong: 30 wrong of 100 leaves 70% and passes, while 31 leaves
  // 69% and fails. The player's counters pick a candidate, and the table's counts then replace
  // them and decide: 30 learned against 20 in the table ends with no title and a counter of 20.
  const std::vector<Case> cases = {
      {"30 all wrong earns the first", 30, 30, 30, 30, none, 0, 30},
      {"29 earns nothing", 29, 0, 29, 0, none, -1, 29},
      {"100 at 70% earns the second", 100, 30, 100, 30, first, 1, 100},
      {"100 below 70% earns nothing", 100, 31, 100, 31, first, -1, 100},
      {"the first and second at once: the first", 100, 0, 100, 0, none, 0, 100},
      {"counters behind the table are corrected", 30, 0, 100, 30, none, 0, 100},
      {"a candidate the table denies", 30, 0, 20, 0, none, -1, 20},
      {"no words learned, the table is not asked", 0, 0, 50, 0, none, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player_->totalLearnedWordCount = c.learned;
    player_->totalUngraspWordCount = c.ungrasped;
    data().learnedWords = c.tableLearned;
    data().ungraspedWords = c.tableUngrasped;
    player_->titleQualificationsOfSimple = c.earnedBefore;
    EXPECT_EQ(LearnTitleQualification::CheckLearnTitleQualification(), c.want);
    // A result of -1 means no title and must not be used as an index.
    if (c.want >= 0) { EXPECT_TRUE(player_->titleQualificationsOfSimple[c.want]); }
    EXPECT_EQ(player_->totalLearnedWordCount, c.learnedAfter);
  }

  // Once earned it is not earned again; the higher runs need their streak.
  player_->titleQualificationsOfSimple = {};
  // 1500 words with none wrong meet the count and share rules of several titles at once, so
  // repeated calls show that one title is given per call, lowest first.
  player_->totalLearnedWordCount = data().learnedWords = 1500;
  player_->totalUngraspWordCount = data().ungraspedWords = 0;
  std::vector<int> earned;
  for (int i = 0; i < 5; ++i) earned.push_back(LearnTitleQualification::CheckLearnTitleQualification());
  EXPECT_EQ(earned, (std::vector<int>{0, 1, 2, -1, -1})) << "title 3 asks for a run of 50";
  // The counts stay the same, so the run of 50 right answers is what unlocks title 3.
  player_->maxSimpleWordContinuousRightRecord = 50;
  EXPECT_EQ(LearnTitleQualification::CheckLearnTitleQualification(), 3);
  EXPECT_EQ(player_->titleQualificationsOfMedium, none) << "titles of one list do not count for another";
}

}  // namespace
