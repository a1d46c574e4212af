/*
 * Checks how a player's saved state travels between JSON text, the PlayerData record and the
 * Player object, and what happens to damaged values on the way. Loading has two stages with their
 * own repairs: DataHandler turns a file into a record, or into null, and SetUpPlayerWithPlayerData
 * applies that record to the player. PlayerData(*player_) goes the other way for saving. Some
 * tests hand a record straight to the player and so see just the second stage, while those that
 * write a file run the first as well. Puzzle counts, word counts and skills come from the fake
 * data source, which must be set before the player is loaded.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "engine/core/Log.h"
#include "foundation/CommonData.h"
#include "foundation/DataHandler.h"
#include "foundation/GameSettings.h"
#include "foundation/RecordJson.h"
#include "model/PlayerData.h"
#include "tests/model/ModelFixture.h"

namespace {

using namespace Quillmere;
using testing_support::ModelTest;

class PlayerDataTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    MakePlayer();
  }

  // A record with a value in every field the loader reads back.
  static PlayerData Filled() {
    PlayerData d;
    d.agentName = "hero";
    d.agentLevel = 4;
    d.originalMaxHealth = 120;
    d.originalMaxMana = 30;
    d.originalAttack = 9;
    d.originalArmor = 3;
    d.originalMoveSpeed = 60;
    d.originalCrit = 0.1f;
    d.originalDodge = 0.05f;
    d.originalCritHurtScaler = 1.5f;
    d.originalPhysicalHurtScaler = 1;
    d.originalMagicalHurtScaler = 1;
    d.originalAttackSpeed = AttackSpeed::Medium;
    d.maxHealth = 120;
    d.health = 77;
    d.maxMana = 30;
    d.mana = 12;
    d.attackSpeed = AttackSpeed::Medium;
    // Current values as a recompute with the ring below gives them.
    d.attack = 9;
    // Base armor 3 plus the ring's armorGain of 2.
    d.armor = 5;
    d.moveSpeed = 60;
    // Base 0.1 plus the gemstone's critGain of 5, which counts as a percentage: 0.1 + 5 / 100 =
    // 0.15.
    d.crit = 0.15f;
    d.dodge = 0.05f;
    d.critHurtScaler = 1.5f;
    d.physicalHurtScaler = 1;
    d.magicalHurtScaler = 1;
    Equipment ring(Piece(2, EquipmentType::Ring), 1);
    // The record has no slot list; this flag alone makes the loader put the ring back into a slot.
    ring.equiped = true;
    ring.armorGain = 2;
    PropertyGemstone gem;
    gem.itemId = 402;
    gem.critGain = 5;
    ring.attachedPropertyGemstones.push_back(gem);
    d.allEquipmentsInBag = {ring, Equipment(Piece(3, EquipmentType::Helmet), 1)};
    Consumables potion;
    potion.itemId = 300;
    potion.itemCount = 4;
    d.allConsumablesInBag = {potion};
    SpecialItem key;
    key.itemId = 604;
    key.itemCount = 1;
    key.specialItemType = SpecialItemType::TieYaoShi;
    d.allSpecialItemsInBag = {key};
    d.maxUnlockLevelIndex = 12;
    d.currentLevelIndex = 11;
    // 51 entries, one for each floor from 0 to 50. A shorter record would be replaced on loading
    // and the round trip would no longer match.
    for (int i = 0; i <= 50; ++i) d.mapIndexRecord.push_back(i);
    d.experience = 40;
    d.totalGold = 321;
    d.isNewPlayer = true;
    d.skillNumLeft = 2;
    d.luckInOpenTreasure = 1;
    d.maxSimpleWordContinuousRightRecord = 8;
    d.simpleWordContinuousRightRecord = 3;
    d.titleQualificationsOfMedium[2] = true;
    d.needChooseDifficulty = true;
    d.totaldefeatMonsterCount = 17;
    d.learnedWordsCountInCurrentExplore = 30;
    d.correctWordsCountInCurrentExplore = 25;
    d.currentExploreStartDateString = "2024/3/5";
    d.spellRecord = {"apple"};
    // Both ids must stay below the puzzle count a test sets, or the loader drops them.
    d.unusedPuzzleIds = {1, 2};
    d.savePosition = {3, 4, 0};
    d.saveTowards = MyTowards::Left;
    return d;
  }

  // Comparing the dumped text covers every field that is written, without needing an equality
  // operator on the record.
  static std::string Json(const PlayerData& d) { return RecordToJson(d).dump(); }
};

TEST_F(PlayerDataTest, RecordSurvivesJsonAndThePlayerObject) {
  // Must come before the player is loaded, so that puzzle ids 1 and 2 are in range and survive.
  data().puzzles = 5;
  PlayerData original = Filled();
  PlayerData read;
  EXPECT_EQ(RecordFromJson(RecordToJson(original), read, "PlayerData.json"), 0);
  EXPECT_EQ(Json(read), Json(original));

  player_->SetUpPlayerWithPlayerData(&read);
  EXPECT_EQ(player_->GetEquipmentIndexInPanel(player_->allEquipmentsInBag[0]), 5);
  // The full circle: record to text, to record, to player and back to a record, with nothing lost
  // or changed.
  EXPECT_EQ(Json(PlayerData(*player_)), Json(original));
}

TEST_F(PlayerDataTest, ConstructorFixesTheFieldsItNeverFills) {
  // A null record is accepted, and the player can still be turned into a record afterwards.
  player_->SetUpPlayerWithPlayerData(nullptr);
  player_->totalLearnedWordCount = 3;
  PlayerData d(*player_);
  EXPECT_TRUE(d.isActive);
  EXPECT_EQ(d.titleQualifications, PlayerData::Titles{});
  EXPECT_EQ(d.exploreMaskStatus, 0);
  EXPECT_EQ(d.totalLearnedWordCount, 3);
  EXPECT_TRUE(engine::Log::CapturedContains("set up player data"));

  data().learnedWords = 40;
  data().ungraspedWords = 6;
  player_->SetUpPlayerWithPlayerData(&d);
  EXPECT_EQ(player_->totalLearnedWordCount, 40) << "counted from the word tables, not the record";
  EXPECT_EQ(player_->totalUngraspWordCount, 6);
}

TEST_F(PlayerDataTest, SlotsComeFromTheEquippedFlags) {
  PlayerData d;
  auto equipped = [](int id, EquipmentType type) {
    Equipment e(Piece(id, type), 1);
    e.equiped = true;
    return e;
  };
  Consumables potion;
  potion.itemId = 300;
  potion.itemCount = 1;
  d.allConsumablesInBag = {potion};
  // Rings have slots 5 and 6. Ring 20 takes 5, ring 21 takes 6, then ring 22 pushes 21 out of 6.
  // Helmet 31 replaces 30 in slot 1 in the same way. Type 9 has no slot, and the shoes don't carry
  // the flag, so both go to the bag.
  d.allEquipmentsInBag = {equipped(20, EquipmentType::Ring), equipped(21, EquipmentType::Ring),
                          equipped(22, EquipmentType::Ring), equipped(30, EquipmentType::Helmet),
                          equipped(31, EquipmentType::Helmet), equipped(40, static_cast<EquipmentType>(9)),
                          Equipment(Piece(50, EquipmentType::Shoes), 1)};
  player_->SetUpPlayerWithPlayerData(&d);
  const auto& slots = player_->allEquipedEquipments;
  EXPECT_EQ(slots[5]->itemId, 20);
  EXPECT_EQ(slots[6]->itemId, 22) << "the later ring takes the second ring slot";
  EXPECT_EQ(slots[1]->itemId, 31);
  std::vector<int> display;
  for (const auto& item : player_->allItemsInBag) display.push_back(item->itemId);
  EXPECT_EQ(display, (std::vector<int>{21, 30, 40, 50, 300})) << "displaced pieces stay in the bag, pieces first";
  // Index 1 is ring 21, the displaced one. Its flag is cleared, so the next save doesn't claim a
  // slot for it again.
  EXPECT_FALSE(player_->allEquipmentsInBag[1]->equiped);
  // The 5 in the path is the zero-based place of piece 40 in the record, the one with the unknown
  // type.
  EXPECT_TRUE(engine::Log::CapturedContains("PlayerData.json: /allEquipmentsInBag/5/equipmentType"));
}

TEST_F(PlayerDataTest, BadEntriesAreSkippedOrDefaulted) {
  data().puzzles = 3;
  PlayerData d = Filled();
  // 99 lies past the last floor, 50, and -1 below the first; both fall back to 0.
  d.currentLevelIndex = 99;
  d.maxUnlockLevelIndex = -1;
  // Too short, and 60 is no floor. The whole record is replaced by one of 51 entries instead of
  // being patched.
  d.mapIndexRecord = {0, 1, 60};
  // With three puzzles the valid ids are 0 to 2, so 7 and -2 are dropped and the order of the rest
  // is kept.
  d.unusedPuzzleIds = {0, 7, -2, 2};
  d.allConsumablesInBag[0].itemCount = 0;
  // The fake source has no skill 55 here, so the entry can't be turned into a skill and is left
  // out.
  d.allLearnedSkillsRecord = {SkillModel(55, 3)};
  d.saveTowards = static_cast<MyTowards>(12);
  // The record never passes through a file, so the repairs checked below are those made while
  // setting up the player.
  player_->SetUpPlayerWithPlayerData(&d);

  EXPECT_EQ(player_->currentLevelIndex, 0);
  EXPECT_EQ(player_->maxUnlockLevelIndex, 0);
  EXPECT_EQ(player_->mapIndexRecord.size(), 51u);
  EXPECT_EQ(player_->mapIndexRecord[50], 50);
  EXPECT_EQ(player_->unusedPuzzleIds, (std::vector<int>{0, 2}));
  EXPECT_TRUE(player_->allConsumablesInBag.empty());
  EXPECT_TRUE(player_->allLearnedSkillsRecord.empty());
  EXPECT_EQ(player_->saveTowards, MyTowards::Up);
  for (const char* field : {"/currentLevelIndex", "/maxUnlockLevelIndex", "/mapIndexRecord", "/unusedPuzzleIds",
                            "/allConsumablesInBag/0/itemCount", "/allLearnedSkillsRecord/0/skillId", "/saveTowards"})
    EXPECT_TRUE(engine::Log::CapturedContains(field)) << field;
}

TEST_F(PlayerDataTest, DamagedFilesLoadWithoutACrash) {
  const std::string path = CommonData::playerDataFilePath();
  // The record flag says whether the loader should return an object for this text or null.
  struct Case { const char* name; std::string text; bool record; };
  // The second case has wrong kinds too, but agentName, totalGold, health, mana and experience are
  // still readable, so a record comes back. In the third, three of the four fields are of the
  // wrong kind and the file is rejected as a whole.
  for (const auto& c : std::vector<Case>{
           {"not json", "{\"agentName\": ", false},
           {"wrong kinds", R"({"agentLevel":"x","allEquipmentsInBag":{"a":1},"titleQualificationsOfSimple":[true],
               "mapIndexRecord":[1,2],"savePosition":5,"crit":"high","agentName":"Ann","totalGold":3,"health":5,"mana":1,"experience":1})", true},
           {"mostly wrong kinds", R"({"agentLevel":"x","totalGold":"y","health":[1],"agentName":"Ann"})", false},
           {"unknown enums", R"({"attackSpeed":77,"saveTowards":9,"allEquipmentsInBag":[{"itemId":4,"equiped":true,
               "equipmentType":31,"quality":8,"attackSpeed":-4}],"allSpecialItemsInBag":[{"itemId":601,"itemCount":1,
               "specialItemType":40}]})", true}}) {
    SCOPED_TRACE(c.name);
    WriteFile(path, c.text);
    auto record = DataHandler::LoadDataToSingleModelWithPath<PlayerData>(path);
    ASSERT_EQ(record != nullptr, c.record);
    // For rejected files this passes null, which the player must accept as well.
    player_->SetUpPlayerWithPlayerData(record.get(), path);
    player_->ResetBattleAgentProperties(false);
    // A player loaded from damaged data must also be fit to be saved again.
    PlayerData saved(*player_);
    EXPECT_FALSE(RecordToJson(saved).dump().empty());
  }
  EXPECT_TRUE(engine::Log::CapturedContains("/titleQualificationsOfSimple"));
  // The player still holds the last case here. Its unknown attack speeds, 77 and -4, end at the
  // same interval as a fresh player's.
  EXPECT_FLOAT_EQ(player_->attackInterval(), 1.1f);
  // An unknown specialItemType doesn't cost the player the item; the entry is kept.
  EXPECT_EQ(player_->allSpecialItemsInBag.size(), 1u);
}

TEST_F(PlayerDataTest, ValuesOutOfRangeAreRepairedWithALogLineAndTheMarkersStay) {
  const std::string path = CommonData::playerDataFilePath();
  // Each number here breaks a lower bound. Level and health are raised to 1, the other counters to
  // 0.
  WriteFile(path, R"({"agentName":"Ann","agentLevel":0,"health":-5,"maxHealth":100,"totalGold":-3,"skillNumLeft":-1,
      "experience":-9,"allConsumablesInBag":[{"itemId":101,"itemCount":-2}],"savePosition":{"x":-1,"y":-1,"z":-1}})");
  auto record = DataHandler::LoadDataToSingleModelWithPath<PlayerData>(path);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->agentLevel, 1);
  EXPECT_EQ(record->health, 1) << "loading never kills";
  EXPECT_EQ(record->totalGold, 0);
  EXPECT_EQ(record->skillNumLeft, 0);
  EXPECT_EQ(record->experience, 0);
  // The file stage keeps the entry with a count of 0; it is the player setup that leaves out such
  // empty stacks.
  EXPECT_EQ(record->allConsumablesInBag.at(0).itemCount, 0);
  EXPECT_EQ(record->savePosition.x, -1.f) << "the unset save position is a marker, not damage";
  for (const char* field : {"/agentLevel", "/health", "/totalGold", "/skillNumLeft", "/experience",
                            "/allConsumablesInBag/0/itemCount"})
    EXPECT_TRUE(engine::Log::CapturedContains(path + ": " + field)) << field;

  // An unknown wordType falls back to Simple, while a volume above the range is cut to its upper
  // end, 1.
  WriteFile(CommonData::gameSettingsDataFilePath(), R"({"wordType":7,"systemVolume":3})");
  auto settings = DataHandler::LoadDataToSingleModelWithPath<GameSettings>(CommonData::gameSettingsDataFilePath());
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->wordType, WordType::Simple);
  EXPECT_FLOAT_EQ(settings->systemVolume, 1.f);
  EXPECT_TRUE(engine::Log::CapturedContains("GameSettings.json: /wordType 7"));
}

TEST_F(PlayerDataTest, AMillionLearnedSkillsLoadInLinearTimeBoundedByWhatThePlayerCanHold) {
  std::string text = R"({"agentName":"Ann","agentLevel":3,"allLearnedSkillsRecord":[)";
  // Ids repeat every 97 entries, so a million entries name just 97 different skills. A duplicate
  // check that scans a growing list for each entry would show up in the time below.
  for (int i = 0; i < 1000000; ++i) text += (i ? ",{\"skillId\":" : "{\"skillId\":") + std::to_string(i % 97) + "}";
  text += R"(],"mapIndexRecord":[1)";
  for (int i = 0; i < 1000000; ++i) text += ",1";
  text += "]}";
  const std::string path = CommonData::playerDataFilePath();
  WriteFile(path, text);
  // Processor time, so a busy machine does not decide the test.
  const std::clock_t start = std::clock();
  auto record = DataHandler::LoadDataToSingleModelWithPath<PlayerData>(path);
  ASSERT_TRUE(record);
  player_->SetUpPlayerWithPlayerData(record.get(), path);
  // Read only by the time check, which is compiled out under AddressSanitizer; the attribute
  // prevents an unused-variable warning there.
  [[maybe_unused]] const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  // The record is capped by its own constants, whatever the length of the arrays in the file. The
  // player's limit of 97 comes from the number of different ids.
  EXPECT_LE(record->allLearnedSkillsRecord.size(), PlayerData::kMostLearnedSkills);
  EXPECT_LE(record->mapIndexRecord.size(), PlayerData::kFloorCount);
  EXPECT_LE(player_->allLearnedSkillsRecord.size(), 97u);
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_LT(seconds, 1.0);
#endif
}

}  // namespace
