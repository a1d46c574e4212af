/*
 * Tests the checks on the game's data tables, the lock that ties the data version to the source
 * files, and the clips made for spell words. The table cases work on a copy of the shipped data:
 * each one restores the copy, breaks one rule through Edit, DropItems or a removed file, and looks
 * for the expected message in a new report. The lock and clip tests use the small content folder
 * of ToolTest instead. The shipped data itself is only read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <nlohmann/json.hpp>

#include "tests/tools/ToolTestSupport.h"
#include "tools/FileUtil.h"
#include "tools/WordChecks.h"
#include "tools/tables/DataVersionLock.h"

namespace tools_test {
namespace {

using namespace Quillmere::tools;
namespace fs = std::filesystem;
using json = nlohmann::json;

// Puts each entry on its own line, mainly as the failure output of the assertions, so that a
// failing case shows what was reported instead.
std::string Dump(const Report& report) {
  std::string text;
  for (const auto& e : report.Entries()) text += e.text + "\n";
  return text;
}

// Runs the table checks on any data folder, which lets the same call serve the shipped folder and
// the damaged copy. The entries are added to the caller's report, so a case that must stand alone
// needs a new one.
void CheckTablesIn(const std::string& dir, Report& report) {
  CheckContext context{dir, kShippedWordRules, report};
  CheckTables(context);
}

// A copy of the shipped tables (with the skill data and the spell clips) in the test's
// folder, so that each case can break one thing.
class TableChecksTest : public ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    data_ = root_ + "/shipped";
    CopyShipped();
  }

  // Puts the copy back to its shipped state. It runs in SetUp and again before each broken case,
  // so that the damage of one case cannot show up in the next.
  void CopyShipped() {
    // The old copy has to go first: fs::copy without an overwrite option fails on files that
    // already exist, and files a case added would stay. On the first call there is nothing to
    // remove, which is no error.
    fs::remove_all(data_);
    const fs::path shipped = QUILLMERE_DATA_DIR;
    for (const char* part : {"Data/GameItems", "Data/NPCs", "Content", "Pronunciations/SPELL"}) {
      fs::create_directories(fs::path(data_) / part);
      fs::copy(shipped / part, fs::path(data_) / part, fs::copy_options::recursive);
    }
    // The tables directly under Data are taken one by one, so other files and folders there stay
    // out of the copy. The loop above has already made the Data folder.
    for (const auto& entry : fs::directory_iterator(shipped / "Data"))
      if (entry.path().extension() == ".json") fs::copy_file(entry.path(), fs::path(data_) / "Data" / entry.path().filename());
  }

  // Reads a table below Data, lets the callback change the parsed document in place and writes it
  // back under the same name. The file must already be in the copy.
  void Edit(const std::string& file, const std::function<void(json&)>& change) {
    const std::string path = data_ + "/Data/" + file;
    json j = json::parse(*ReadFileBytes(path));
    change(j);
    Write(path, j.dump());
  }

  // Removes every row of a table whose field has the value.
  void DropItems(const std::string& file, const char* field, int value) {
    // Builds a new array without the matching rows, since erasing while looping over the same
    // array would upset the iteration. The rows after a dropped one move up, so their indices
    // change. Each row needs the field, because a read through a const reference cannot add a
    // missing key.
    Edit(file, [&](json& j) {
      json kept = json::array();
      for (const json& item : j["Items"])
        if (item[field] != value) kept.push_back(item);
      j["Items"] = kept;
    });
  }

  std::string data_;
};

// Covers two separate things: the tables in the shipped data folder, and the lock of the source
// content folder, reached from the test data folder. Counting entries rather than errors makes a
// warning fail the test too.
TEST_F(TableChecksTest, ShippedTablesAndLockPass) {
  Report report;
  CheckTablesIn(QUILLMERE_DATA_DIR, report);
  EXPECT_EQ(report.Entries().size(), 0u) << Dump(report);
  Report lock;
  DataVersionLock::Check(std::string(QUILLMERE_TEST_DATA_DIR) + "/../../content", lock);
  EXPECT_EQ(lock.Entries().size(), 0u) << Dump(lock);
}

TEST_F(TableChecksTest, EachBrokenRuleIsAnErrorWithFileAndPointer) {
  struct Case {
    const char* name;
    std::function<void()> breakIt;
    std::string message;
  };
  // The explicit json& return type matters: without it the lambda would return a copy of the rows
  // and the edits would be lost.
  auto items = [](json& j) -> json& { return j["Items"]; };
  // The edits are stored here and run later, each on a fresh copy. A fault may be reported in a
  // different file from the edit: dropping the equipment of grade 2000 is blamed on entry 9 of the
  // level table, whose boss drops it. Where two entries are swapped, as floors 3 and 5, the
  // message looked for is at the first one out of place. Erasing index 10 of the trader's goods
  // groups leaves 10, the count the message names.
  std::vector<Case> cases = {
      {"duplicate id", [&] { Edit("GameItems/EquipmentDatas.json", [&](json& j) { items(j)[1]["itemId"] = items(j)[0]["itemId"]; }); },
       "Data/GameItems/EquipmentDatas.json: /Items/1/itemId: duplicate id"},
      {"id outside its band", [&] { Edit("GameItems/ConsumablesDatas.json", [&](json& j) { items(j)[0]["itemId"] = 250; }); },
       "Data/GameItems/ConsumablesDatas.json: /Items/0/itemId: id 250 outside 300 to 399"},
      {"wrong item kind", [&] { Edit("GameItems/SkillScrollDatas.json", [&](json& j) { items(j)[2]["itemType"] = 4; }); },
       "Data/GameItems/SkillScrollDatas.json: /Items/2/itemType: item kind 4, expected 3"},
      {"missing special type", [&] { DropItems("GameItems/SpecialItemDatas.json", "specialItemType", 13); },
       "Data/GameItems/SpecialItemDatas.json: /Items: no special item of type 13"},
      {"skill scroll of an unknown skill", [&] { Edit("GameItems/SkillScrollDatas.json", [&](json& j) { items(j)[0]["skillId"] = 999; }); },
       "Data/GameItems/SkillScrollDatas.json: /Items/0/skillId: no learnable skill 999"},
      {"gemstone with two bases", [&] { Edit("GameItems/PropertyGemstoneDatas.json", [&](json& j) { items(j)[0]["maxHealthGainBase"] = 7; items(j)[0]["attackGainBase"] = 7; }); },
       "Data/GameItems/PropertyGemstoneDatas.json: /Items/0: 2 positive base values"},
      {"weapon without a weapon type", [&] {
         // Only the first row with equipmentType 0 is changed. Its index depends on the shipped
         // table, so the expected message leaves out the pointer's beginning.
         Edit("GameItems/EquipmentDatas.json", [&](json& j) {
           for (json& item : items(j))
             if (item["equipmentType"] == 0) { item["weaponType"] = 0; break; }
         });
       },
       "weaponType: a weapon needs a weapon type 1 to 4"},
      {"spell word with a capital", [&] { Edit("GameItems/SpellItemDatas.json", [&](json& j) { items(j)[0]["spell"] = "Sword"; }); },
       "Data/GameItems/SpellItemDatas.json: /Items/0/spell: \"Sword\" is not lower-case letters a to z"},
      {"spell clip missing", [&] { fs::remove(data_ + "/Pronunciations/SPELL/sword.mp3"); },
       "Data/GameItems/SpellItemDatas.json: /Items/0/pronounciationURL: pronounciationURL: clip Pronunciations/SPELL/sword.mp3 is missing"},
      {"boss drop grade missing", [&] { DropItems("GameItems/EquipmentDatas.json", "equipmentGrade", 2000); },
       "Data/GameLevelDatas.json: /Items/9/bossId: the boss drop asks for equipment of grade 2000"},
      {"boss floor without boss", [&] { Edit("GameLevelDatas.json", [&](json& j) { items(j)[9]["bossId"] = -1; }); },
       "Data/GameLevelDatas.json: /Items/9/bossId: a boss floor needs a boss id 101 to 110"},
      {"floor out of order", [&] { Edit("GameLevelDatas.json", [&](json& j) { std::swap(items(j)[3], items(j)[5]); }); },
       "Data/GameLevelDatas.json: /Items/3/gameLevelIndex: entry 3 is not in floor order"},
      {"pot item that does not exist", [&] { Edit("GameLevelDatas.json", [&](json& j) { items(j)[0]["itemIdsInPot"][0] = 399; }); },
       "Data/GameLevelDatas.json: /Items/0/itemIdsInPot/0: no item 399"},
      {"gold range upside down", [&] { Edit("GameLevelDatas.json", [&](json& j) { items(j)[2]["goldAmountRange"] = {{"minimum", 9}, {"maximum", 3}}; }); },
       "Data/GameLevelDatas.json: /Items/2/goldAmountRange: minimum not within 0 to maximum"},
      {"monster twice", [&] { Edit("MonstersData.json", [&](json& j) { items(j)[1]["monsterId"] = items(j)[0]["monsterId"]; }); },
       "Data/MonstersData.json: /Items/1/monsterId: duplicate monster id"},
      {"npc id mismatch", [&] { Edit("NPCs/NPC_3.json", [](json& j) { j["npcId"] = 4; }); },
       "Data/NPCs/NPC_3.json: /npcId: id 4 in the file of id 3"},
      {"trader short of goods bands", [&] { Edit("NPCs/NPC_1.json", [](json& j) { j["npcGoodsGroupList"].erase(10); }); },
       "Data/NPCs/NPC_1.json: /npcGoodsGroupList: 10 goods groups"},
      {"goods of no quality", [&] { Edit("NPCs/NPC_1.json", [](json& j) { j["npcGoodsGroupList"][0]["goodsList_1"][0]["equipmentQuality"] = -1; }); },
       "Data/NPCs/NPC_1.json: /npcGoodsGroupList/0/goodsList_1/0/equipmentQuality: -1 is no quality 0 to 3"},
      {"nested key missing", [&] { Edit("NPCs/NPC_1.json", [](json& j) { j["npcGoodsGroupList"][0]["goodsList_1"][0].erase("priceFloat"); }); },
       "Data/NPCs/NPC_1.json: /npcGoodsGroupList/0/goodsList_1/0: missing key \"priceFloat\""},
      {"talker without a floor-free group", [&] { Edit("NPCs/NPC_2.json", [](json& j) { j["levelUndefiniteDialogGroups"] = json::array(); }); },
       "Data/NPCs/NPC_2.json: /levelUndefiniteDialogGroups: a character that talks needs"},
      {"puzzle ids with a gap", [&] { Edit("PuzzleDatas.json", [&](json& j) { items(j)[2]["puzzleId"] = 7; }); },
       "Data/PuzzleDatas.json: /Items/2/puzzleId: ids must run 0 to count - 1"},
      {"diary floor without a page", [&] { Edit("DiaryData.json", [&](json& j) { items(j).erase(0); }); },
       "Data/DiaryData.json: /Items: no page for diary floor 0"},
      {"player template already dealt", [&] { Edit("OriginalPlayerData.json", [](json& j) { j["mapIndexRecord"] = {3}; }); },
       "Data/OriginalPlayerData.json: /mapIndexRecord: a new game deals its floors"},
      {"player template with a save position", [&] { Edit("PlayerData.json", [](json& j) { j["savePosition"]["x"] = 3; }); },
       "Data/PlayerData.json: /savePosition: a new game starts at (-1, -1, -1)"},
      {"title array of five", [&] { Edit("PlayerData.json", [](json& j) { j["titleQualificationsOfMedium"].erase(0); }); },
       "Data/PlayerData.json: /titleQualificationsOfMedium: is not an array of 6"},
      {"record key missing", [&] { Edit("BuyRecord.json", [](json& j) { j.erase("bag_3_unlocked"); }); },
       "Data/BuyRecord.json: /: missing key \"bag_3_unlocked\""},
  };
  // Proves that the copy holds what the checks need. Otherwise a file left out of CopyShipped
  // would add faults of its own to the cases below. ASSERT stops the test here, as the cases would
  // then tell nothing.
  Report clean;
  CheckTablesIn(data_, clean);
  ASSERT_EQ(clean.Entries().size(), 0u) << Dump(clean);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CopyShipped();
    c.breakIt();
    Report report;
    CheckTablesIn(data_, report);
    // Looks for the one message and not for an exact report, because a single break may set off
    // further entries.
    EXPECT_TRUE(report.Contains(c.message)) << Dump(report);
  }
}

TEST_F(TableChecksTest, ChangedSourcesNeedARaisedDataVersion) {
  // With the build settings and word list from ToolTest, this gives the lock a small set of
  // sources to hash.
  Write(content_ + "/data/GameLevelDatas.json", R"({"Items":[]})");
  Report missing;
  DataVersionLock::Check(content_, missing);
  EXPECT_TRUE(missing.Contains("data-version.lock: /: missing; create it with: quillmere_data lock")) << Dump(missing);

  // The same report goes through Write and Check, so the empty result below covers both.
  Report locked;
  ASSERT_TRUE(DataVersionLock::Write(content_, locked)) << Dump(locked);
  DataVersionLock::Check(content_, locked);
  EXPECT_EQ(locked.Entries().size(), 0u) << Dump(locked);

  // A changed word list (any source folder counts) at the same version, then one step short.
  Write(content_ + "/words/SIMPLE.tsv", "changed");
  // The lock was taken at 1.0 and the message asks for at least 1.002, so both 1.0 and 1.001 are
  // too low.
  for (const char* version : {"1.0", "1.001"}) {
    SCOPED_TRACE(version);
    Write(content_ + "/BuildSettings.json", std::string(R"({"cipherKey": "k", "dataVersion": )") + version + "}");
    Report stale;
    DataVersionLock::Check(content_, stale);
    EXPECT_TRUE(stale.Contains("BuildSettings.json: /dataVersion: the data set changed since the locked release; raise "
                               "dataVersion to at least 1.002"))
        << Dump(stale);
    // A new lock is refused as well, so running the lock command does not get past the demand for
    // a higher version.
    EXPECT_FALSE(DataVersionLock::Write(content_, stale));
  }

  // Exactly the lowest version the message asked for, which shows that the limit itself is
  // accepted.
  Write(content_ + "/BuildSettings.json", R"({"cipherKey": "k", "dataVersion": 1.002})");
  Report raised;
  DataVersionLock::Check(content_, raised);
  EXPECT_EQ(raised.ErrorCount(), 0) << Dump(raised);
  ASSERT_TRUE(DataVersionLock::Write(content_, raised));
  // The second lock must hold the hash of the sources as they are now, with the changed word list,
  // and not the one from the first lock.
  EXPECT_EQ(DataVersionLock::Read(content_, raised)->hash, DataVersionLock::HashSources(content_));
  // 1.002 has no exact binary form, so the comparison allows for rounding.
  EXPECT_FLOAT_EQ(DataVersionLock::Read(content_, raised)->dataVersion, 1.002f);
}

// Feeds the build two usable spell words around one with capitals and a space, to show that the
// bad one neither gets a clip nor stops the clip after it. The outcome of RunBuild is not
// asserted; the files on disk decide.
TEST_F(TableChecksTest, SpellWordsGetClipsBesideTheWordTables) {
  Write(content_ + "/data/GameItems/SpellItemDatas.json",
        R"({"Items":[{"spell": "sword"}, {"spell": "Bad Word"}, {"spell": "staff"}]})");
  Report build;
  RunBuild(Options(out_), build);
  for (const char* spell : {"sword", "staff"}) {
    SCOPED_TRACE(spell);
    Report clip;
    // The path is relative to the output folder, the way the tables name their clips. The clip
    // comes from the fake maker of ToolTest, whose frames are a valid MP3.
    CheckClip("url", "Pronunciations/SPELL/" + std::string(spell) + ".mp3", out_, "label", "/", clip);
    EXPECT_EQ(clip.ErrorCount(), 0) << Dump(clip);
  }
  EXPECT_FALSE(fs::exists(out_ + "/Pronunciations/SPELL/Bad Word.mp3"));
}

}  // namespace
}  // namespace tools_test
