/*
 * Proves that the record kinds listed here survive reading and writing without a changed byte.
 * Each table row holds a sample text and a function that loads it and saves it to a second file,
 * and one loop runs them all and compares the text. Because the comparison is exact, the samples
 * must be spelled as the writer spells them: no spaces, keys in the writer's order, and decimals
 * on float values. The loop also checks that no repair was logged, so a sample must be valid for
 * its loader.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "foundation/DataHandler.h"
#include "model/BuyRecord.h"
#include "model/CurrentMapEventsRecord.h"
#include "model/DiaryModel.h"
#include "model/MapEventsRecord.h"
#include "model/MiniMapRecord.h"
#include "model/PlayRecord.h"
#include "model/Puzzle.h"
#include "model/VyrGameLevelData.h"
#include "model/VyrMapData.h"
#include "model/VyrNPC.h"
#include "model/VyrSentenceAndPoem.h"
#include "tests/game_harness/GameHarness.h"

using namespace Quillmere;

namespace {

using RecordRoundTripTest = testing_support::GameTest;

// Reads the file as the record kind and writes it back to out.
template <class T, bool List>
bool ReadAndWrite(const std::string& in, const std::string& out) {
  // List kinds live in an object with an "Items" array, the others are one plain object. With if
  // constexpr only the chosen branch is compiled for T. A failed load returns false and writes
  // nothing.
  if constexpr (List) {
    auto list = DataHandler::LoadDataToModelsWithPath<T>(in);
    return list && DataHandler::SaveInstanceListToFile(*list, out);
  } else {
    auto record = DataHandler::LoadDataToSingleModelWithPath<T>(in);
    return record && DataHandler::SaveInstanceDataToFile(record.get(), out);
  }
}

// Used twice: as a file of its own and as an entry of npcArray in the current floor's record. It
// mixes Chinese text, colour tags, empty lists and fractions, so the writer must leave non-ASCII
// characters unescaped and print 0.1 as 0.1, without float noise.
const std::string kNpc =
    R"({"npcId":3,"npcName":"智者·zad","isChatTriggered":true,"isTradeTriggered":true,"isTransportTriggered":false,)"
    R"("isLearnSkillTriggered":true,"isPropertyPromotionTriggered":false,"isAddGemStoneTriggered":true,)"
    R"("propertyPromotionList":[{"propertyType":9,"promotion":15,"promotionPrice":200}],)"
    R"("levelDefiniteDialogGroups":[{"dialogGroupId":1,"triggerLevel":7,"dialogs":[{"dialogId":0,)"
    R"("dialogContent":"<color=orange>你好</color>","choiceIds":[1,2]}],"isRewardTriggered":true,)"
    R"("reward":{"rewardType":1,"rewardValue":301,"attachValue":2},"isFinish":false,"isMultiTimes":true}],)"
    R"("levelUndefiniteDialogGroups":[],"transportLevelList":[5,13],)"
    R"("npcGoodsGroupList":[{"goodsList_1":[{"goodsId":101,"priceFloat":1.5,"equipmentQuality":2}],"goodsList_2":[],)"
    R"("goodsList_3":[],"goodsList_4":[],"goodsList_5":[{"goodsId":301,"priceFloat":0.0,"equipmentQuality":0}]}],)"
    R"("regularGreetings":[{"dialogId":4,"dialogContent":"欢迎","choiceIds":[]}],"saveOnChange":false,)"
    R"("goodsInSellRecord":[{"goodsId":101,"priceFloat":0.1,"equipmentQuality":3}],"npcSkillIds":[12,14],"hasTeachedASkill":true})";

TEST_F(RecordRoundTripTest, EachFileKindReadsAndWritesBackExactly) {
  // An equipped piece as the play record keeps it: every field of the piece.
  Equipment piece;
  piece.itemId = 12;
  piece.itemName = "短剑";
  piece.quality = EquipmentQuality::Gold;
  piece.attackGain = 7;
  // One default gemstone, so that the nested list is not empty.
  piece.attachedPropertyGemstones.emplace_back();
  piece.equiped = true;
  // This text comes from the writer itself, so the row shows that reading and writing the piece
  // loses nothing; it does not pin down the field names.
  const std::string kPiece = RecordToJson(piece).dump();

  struct Case {
    const char* kind;
    std::string text;
    // std::function lets differently typed template instances and a lambda share one table.
    std::function<bool(const std::string&, const std::string&)> roundTrip;
  };
  // Most rows go through DataHandler directly and not through the records' own Load functions.
  // That is why one map events record and a single character slot are fine here: the filling up to
  // 51 records or four slots does not run. The time stamp 1714979289.25 needs a double, since
  // floats of that size lie 128 apart.
  const std::vector<Case> cases = {
      {"MapEventsRecord", R"({"Items":[{"mapIndex":0,"triggeredEventPositions":[{"x":3.0,"y":7.5}],"spellFinish":true,"diaryFinish":false,)"
                          R"("waitingRewards":[{"position":{"x":4.0,"y":5.0},"itemType":1,"item":{"itemId":300,"itemCount":2}}]}]})",
       ReadAndWrite<MapEventsRecord, true>},
      {"CurrentMapEventsRecord",
       R"({"mapIndex":12,"triggeredEventPositions":[{"x":1.0,"y":2.0}],"npcPosArray":[{"x":4.0,"y":5.0},{"x":-1.0,"y":-1.0}],)"
       R"("npcArray":[)" + kNpc + R"(],"puzzleDoorPosArray":[{"x":-1.0,"y":-1.0}]})",
       ReadAndWrite<CurrentMapEventsRecord, false>},
      {"MiniMapRecord", R"({"mapIndex":2,"mapWidth":2,"mapHeight":2,"recordArray":[0,1,1,0]})", ReadAndWrite<MiniMapRecord, false>},
      {"PlayRecords",
       R"({"Items":[{"maxExploreLevel":50,"totalExploreDays":12,"totalDefeatMonsterCount":300,"totalLearnedWordCount":800,)"
       R"("learnCorrectPercentageX100":90,"maxHealth":1200,"maxMana":300,"attack":80,"magicAttack":60,"armor":40,)"
       R"("magicResist":35,"armorDecrease":5,"magicResistDecrease":6,"dodge":0.15,"crit":0.3,"extraGold":7,)"
       R"("extraExperience":8,"healthRecovery":9,"magicRecovery":10,)"
       R"("equipedEquipments":[)" + kPiece + R"(],"learnedSkillRecords":[{"skillId":3,"skillLevel":2}],)"
       R"("finishGame":true,"dieFrom":"","evaluatePoint":738,"evaluateString":"C"}]})",
       ReadAndWrite<PlayRecord, true>},
      {"BuyRecord", R"({"bag_2_unlocked":true,"bag_3_unlocked":false,"extraEquipmentSlotUnlocked":true,"lastGoldAdTimeStamp":1714979289.25})",
       ReadAndWrite<BuyRecord, false>},
      {"ChatRecords", R"({"Items":[{"npcId":4,"npcDialogGroupID":1},{"npcId":0,"npcDialogGroupID":7}]})",
       ReadAndWrite<VyrNPCChatRecord, true>},
      {"GameLevelDatas",
       R"({"Items":[{"gameLevelIndex":0,"itemIdsInPot":[301,302],"itemIdsInBucket":[303],"itemIdsInNormalTreasureBox":[1,2],)"
       R"("monsterIds":[1,1,2],"bossId":101,"monsterIdsOfCurrentLevel":[1,2],"goldAmountRange":{"minimum":5,"maximum":9}}]})",
       ReadAndWrite<VyrGameLevelData, true>},
      {"NPC", kNpc, ReadAndWrite<VyrNPC, false>},
      {"PuzzleDatas", R"({"Items":[{"puzzleId":0,"question":"什么东西越洗越脏？","answer":"水","confusion_1":"衣服","confusion_2":"手"}]})",
       ReadAndWrite<Puzzle, true>},
      {"DiaryData", R"({"Items":[{"triggeredLevel":4,"diaryEN":"Day one.","diaryCH":"第一天。"}]})", ReadAndWrite<DiaryModel, true>},
      {"VyrSentenceAndPoemData", R"({"Items":[{"sapID":2,"sapEN":"Time flies.","sapCH":"光阴似箭。","sapType":1}]})",
       ReadAndWrite<VyrSentenceAndPoem, true>},
      {"Level",
       R"({"rowCount":2,"columnCount":2,"mapTilesImageName":"Dungeon_1","mapLayers":[{"layerName":"WallLayer","tileDatas":[)"
       R"({"position":{"x":1.0,"y":0.0},"tileIndex":14,"canWalk":false,"miniMapInfo":0}]}],"attachedInfoLayers":[)"
       R"({"layerName":"events","tileDatas":[{"type":"doorGear","position":{"x":0.0,"y":1.0},"properties":[)"
       R"({"key":"pairDoorPos","value":"0_1"},{"key":"direction","value":"2"}]}]}]})",
       [](const std::string& in, const std::string& out) {
         // Maps go through their own loader, which drops what does not fit. The sample therefore
         // keeps its tile and the door text "0_1" inside the 2 x 2 map; otherwise the output would
         // differ from the input.
         auto map = VyrMapData::LoadFromFile(in);
         return map && DataHandler::SaveInstanceDataToFile(map.get(), out);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // Messages of the previous row would otherwise make the last check fail for the wrong kind.
    engine::Log::ClearCaptured();
    std::string in = WriteFile(root_ + "/writable/Data/" + c.kind + ".json", c.text);
    // A second file keeps the input intact, so the comparison reads what was really written.
    std::string out = root_ + "/writable/Data/" + c.kind + ".out.json";
    // A failed round trip ends the whole test, so the remaining kinds are not tried.
    ASSERT_TRUE(c.roundTrip(in, out));
    EXPECT_EQ(ReadFile(out), c.text);
    // Repair messages have the form "name.json: /path", so this fragment catches them whichever
    // field was mended.
    EXPECT_FALSE(engine::Log::CapturedContains(": /"));
  }
}

}  // namespace
