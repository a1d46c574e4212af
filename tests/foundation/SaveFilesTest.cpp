/*
 * Covers how DataHandler saves records and lists as JSON and loads them again, plain or encrypted,
 * and how it copies and empties folders. A record lists its members in a Fields method, and that
 * one list drives both directions. The encryption key and switch are static members of
 * StringEncryption, so a test sets them before it saves, and a load succeeds only if they suit the
 * file. Rejected values are checked through the captured log, and the files live below the
 * harness's root_ folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "foundation/DataHandler.h"
#include "foundation/GameSettings.h"
#include "foundation/VyrWord.h"
#include "tests/game_harness/GameHarness.h"

using namespace Quillmere;
namespace fs = std::filesystem;

namespace {

// The 32 characters give the 32 bytes that an AES-256 key needs.
const std::string kKey = "0123456789abcdef0123456789ABCDEF";

// A record with one member of each kind: integer, float, vector, list, enum and nested record. The
// non-zero defaults let the tests tell a kept default from a zeroed field.
struct Sample {
  int count = 1;
  float ratio = 0.1f;
  engine::Vector2 cell{};
  std::vector<int> ids;
  WordType type = WordType::Medium;
  GameSettings nested;
  // The visitor receives each member by reference, so one that writes can read it and one that
  // loads can assign it. The order of the calls is the order of the keys in the file.
  template <class V> void Fields(V& v) {
    v("count", count);
    v("ratio", ratio);
    v("cell", cell);
    v("ids", ids);
    v("type", type);
    v("nested", nested);
  }
};

class SaveFilesTest : public testing_support::GameTest {
 protected:
  std::string Path(const std::string& name) { return root_ + "/writable/Data/" + name; }
};

TEST_F(SaveFilesTest, FreshSettingsAreWrittenInFieldOrder) {
  GameSettings settings;
  ASSERT_TRUE(DataHandler::SaveInstanceDataToFile(&settings, Path("GameSettings.json")));
  // The text is compared byte for byte, so key order, number format and the lack of spaces are all
  // fixed here.
  EXPECT_EQ(ReadFile(Path("GameSettings.json")),
            R"({"isAutoPronounce":true,"systemVolume":0.5,"wordType":0,"newPlayerGuideFinished":false,"installDateString":""})");
}

TEST_F(SaveFilesTest, RecordRoundTripKeepsFloatsShortAndPositionsAsObjects) {
  Sample s;
  s.cell = {3, 4.5f};
  s.ids = {7, 8};
  ASSERT_TRUE(DataHandler::SaveInstanceDataToFile(&s, Path("s.json")));
  // The float 3 is written as 3.0 while the integer 1 stays bare. 0.1f appears as 0.1, not as the
  // longer digits of its double value. Enums are stored as numbers, Medium being 1.
  EXPECT_EQ(ReadFile(Path("s.json")),
            R"({"count":1,"ratio":0.1,"cell":{"x":3.0,"y":4.5},"ids":[7,8],"type":1,"nested":{"isAutoPronounce":true,)"
            R"("systemVolume":0.5,"wordType":0,"newPlayerGuideFinished":false,"installDateString":""}})");
  auto back = DataHandler::LoadDataToSingleModelWithPath<Sample>(Path("s.json"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->cell, (engine::Vector2{3, 4.5f}));
  EXPECT_EQ(back->ids, (std::vector<int>{7, 8}));
  EXPECT_EQ(back->type, WordType::Medium);
}

TEST_F(SaveFilesTest, ListsAndEmptyFiles) {
  std::vector<VyrWord> none;
  ASSERT_TRUE(DataHandler::SaveInstanceListToFile(none, Path("words.json")));
  // Lists are wrapped in an object under "Items", even when empty.
  EXPECT_EQ(ReadFile(Path("words.json")), R"({"Items":[]})");
  auto list = DataHandler::LoadDataToModelsWithPath<VyrWord>(Path("words.json"));
  // The optional separates a file with an empty list, which has a value, from a missing file,
  // which has none.
  ASSERT_TRUE(list.has_value());
  EXPECT_TRUE(list->empty());

  EXPECT_FALSE(DataHandler::LoadDataToModelsWithPath<VyrWord>(Path("missing.json")).has_value());
  // A failed load must not create the file as a side effect.
  EXPECT_FALSE(fs::exists(Path("missing.json")));

  // Saving no record writes an empty file, which reads as no record.
  ASSERT_TRUE(DataHandler::SaveInstanceDataToFile<GameSettings>(nullptr, Path("GameSettings.json"), true));
  EXPECT_EQ(ReadFile(Path("GameSettings.json")), "");
  EXPECT_EQ(DataHandler::LoadDataToSingleModelWithPath<GameSettings>(Path("GameSettings.json")), nullptr);
}

TEST_F(SaveFilesTest, BadValuesAreLoggedWithTheirPointerAndKeepDefaults) {
  // Half of the keys are bad in each file: the record is read, each bad value logged.
  WriteFile(Path("s.json"), R"({"count":"many","ratio":2,"type":99999999999,"unknown":1,"nested":{}})");
  // Here the bad values sit inside containers, one vector component and one list element.
  WriteFile(Path("t.json"), R"({"count":3,"cell":{"x":1,"y":"up"},"ids":[1,"two"],"nested":{}})");
  auto s = DataHandler::LoadDataToSingleModelWithPath<Sample>(Path("s.json"));
  auto t = DataHandler::LoadDataToSingleModelWithPath<Sample>(Path("t.json"));
  ASSERT_TRUE(s && t);
  EXPECT_EQ(s->count, 1);
  EXPECT_FLOAT_EQ(s->ratio, 2.f);
  EXPECT_EQ(s->type, WordType::Medium);
  EXPECT_EQ(t->cell.x, 1.f);
  // The bad element leaves a 0 in its place, so the list keeps its length and later elements would
  // keep their indexes.
  EXPECT_EQ(t->ids, (std::vector<int>{1, 0}));
  // Each message gives the file name and the path to the value. List indexes count from 0, so
  // /ids/1 is the second element.
  for (const char* pointer : {"s.json: /count", "t.json: /cell/y", "t.json: /ids/1", "s.json: /type"}) {
    SCOPED_TRACE(pointer);
    EXPECT_TRUE(engine::Log::CapturedContains(pointer));
  }
  // Numbers beyond the float range are no value of a float field.
  WriteFile(Path("far.json"), R"({"ratio":1e39,"cell":{"x":-1e300,"y":3},"count":2,"nested":{}})");
  // The largest float is about 3.4e38, so 1e39 and -1e300 are refused and the defaults 0.1 and 0
  // stay. The good y beside the bad x is still taken. Two of four keys are bad, which is not yet a
  // majority.
  auto far = DataHandler::LoadDataToSingleModelWithPath<Sample>(Path("far.json"));
  ASSERT_TRUE(far);
  EXPECT_EQ(far->ratio, 0.1f);
  EXPECT_EQ(far->cell.x, 0.f);
  EXPECT_EQ(far->cell.y, 3.f);
  for (const char* pointer : {"/ratio", "/cell/x"}) {
    SCOPED_TRACE(pointer);
    EXPECT_TRUE(engine::Log::CapturedContains(std::string("far.json: ") + pointer));
  }
  // A file whose present keys are mostly of the wrong kind is damage, not a record.
  WriteFile(Path("worse.json"), R"({"count":"many","ratio":"x","cell":3,"nested":{}})");
  // Three of the four keys are bad, which passes the half that the earlier files stopped at, so no
  // record is returned.
  EXPECT_EQ(DataHandler::LoadDataToSingleModelWithPath<Sample>(Path("worse.json")), nullptr);
  EXPECT_TRUE(engine::Log::CapturedContains("worse.json: most values are of the wrong kind"));
  // JSON cut off in the middle cannot be parsed at all, which also gives null.
  WriteFile(Path("broken.json"), "{\"count\":");
  EXPECT_EQ(DataHandler::LoadDataToSingleModelWithPath<Sample>(Path("broken.json")), nullptr);
}

TEST_F(SaveFilesTest, EncryptedFilesRoundTripAndFailSafely) {
  // Both the key and the switch must be set before the save; the third argument of the save then
  // asks for encryption of this file.
  StringEncryption::SetKey(kKey);
  StringEncryption::isEncryptionOn = true;
  GameSettings settings;
  settings.systemVolume = 0.8f;
  ASSERT_TRUE(DataHandler::SaveInstanceDataToFile(&settings, Path("p.json"), true));
  std::string cipher = ReadFile(Path("p.json"));
  // Base64 has no brace in its alphabet, so a different first character shows that the file is not
  // plain JSON. Padded Base64 has a length divisible by 4.
  EXPECT_NE(cipher.front(), '{');
  EXPECT_EQ(cipher.size() % 4, 0u);
  auto back = DataHandler::LoadDataToSingleModelWithPath<GameSettings>(Path("p.json"));
  ASSERT_TRUE(back);
  EXPECT_FLOAT_EQ(back->systemVolume, 0.8f);

  // Cipher text as an editor or a mail tool leaves it: a final line break, lines of 76.
  std::string wrapped;
  // substr clips the last piece to what is left: 200 characters would become lines of 76, 76 and
  // 48.
  for (size_t i = 0; i < cipher.size(); i += 76) wrapped += cipher.substr(i, 76) + "\r\n";
  for (const std::string& text : {cipher + "\n", wrapped, " " + cipher + " \t"}) {
    WriteFile(Path("edited.json"), text);
    auto edited = DataHandler::LoadDataToSingleModelWithPath<GameSettings>(Path("edited.json"));
    ASSERT_TRUE(edited) << text;
    EXPECT_FLOAT_EQ(edited->systemVolume, 0.8f);
  }

  // Plain JSON ending with a line break is taken for cipher text first, then parsed.
  WriteFile(Path("plain.json"), "{\"systemVolume\":0.25}\n");
  auto plain = DataHandler::LoadDataToSingleModelWithPath<GameSettings>(Path("plain.json"));
  ASSERT_TRUE(plain);
  EXPECT_FLOAT_EQ(plain->systemVolume, 0.25f);

  // Under another key the stored text does not turn back into a record, and the load gives null
  // instead of default settings.
  StringEncryption::SetKey("ffffffffffffffffffffffffffffffff");
  EXPECT_EQ(DataHandler::LoadDataToSingleModelWithPath<GameSettings>(Path("p.json")), nullptr);

  // The right key is restored first, so the null below comes from the switch and not from the key.
  StringEncryption::SetKey(kKey);
  StringEncryption::isEncryptionOn = false;
  EXPECT_EQ(DataHandler::LoadDataToSingleModelWithPath<GameSettings>(Path("p.json")), nullptr);
  // With the switch off, the request for encryption has no effect and plain JSON is written.
  ASSERT_TRUE(DataHandler::SaveInstanceDataToFile(&settings, Path("off.json"), true));
  EXPECT_EQ(ReadFile(Path("off.json")).front(), '{');
}

TEST_F(SaveFilesTest, FailedEncryptionWritesNothingAndKeepsTheOldFile) {
  StringEncryption::isEncryptionOn = true;  // no key set
  WriteFile(Path("p.json"), "old");
  GameSettings settings;
  EXPECT_FALSE(DataHandler::SaveInstanceDataToFile(&settings, Path("p.json"), true));
  EXPECT_EQ(ReadFile(Path("p.json")), "old");
  // No temporary file may be left beside the target either.
  EXPECT_FALSE(fs::exists(Path("p.json.tmp")));
  // A missing parent folder is reported through the return value.
  EXPECT_FALSE(DataHandler::SaveInstanceDataToFile(&settings, root_ + "/no/such/folder/x.json"));
}

TEST_F(SaveFilesTest, CipherMatchesTheStandardConstruction) {
  StringEncryption::SetKey(kKey);
  // The reference value comes from a stock AES-256-ECB tool with PKCS#7 padding.
  std::string c = StringEncryption::Encode("0123456789abcdef");
  // The 16 input bytes fill one block exactly, so PKCS#7 adds a whole block of padding: 32 bytes,
  // or 44 Base64 characters.
  EXPECT_EQ(c, "ERAUHSbNmMRkCUxBsbBMF+0iVM7puzbhkSGk65Wq0ms=");
  EXPECT_EQ(StringEncryption::Decode(c), "0123456789abcdef");
  // The first and last hold characters outside Base64. The middle one is valid Base64 but decodes
  // to 3 bytes, which is no whole 16-byte block. Each comes back unchanged, with the flag as the
  // sign of failure.
  for (const std::string bad : {"not base64!", "QUJD", "{}"}) {
    SCOPED_TRACE(bad);
    // Starting from true proves that Decode itself clears the flag.
    bool ok = true;
    EXPECT_EQ(StringEncryption::Decode(bad, &ok), bad);
    EXPECT_FALSE(ok);
  }
}

TEST_F(SaveFilesTest, FolderHelpers) {
  std::string top = root_ + "/tree";
  WriteFile(top + "/a.txt", "a");
  WriteFile(top + "/sub/b.txt", "b");
  WriteFile(top + "/sub/b.meta", "m");
  DataHandler::CopyDirectory(top, root_ + "/copy", true);
  EXPECT_TRUE(fs::exists(root_ + "/copy/sub/b.txt"));
  // Files ending in .meta are left out of the copy.
  EXPECT_FALSE(fs::exists(root_ + "/copy/sub/b.meta"));

  DataHandler::DeleteDirectory(top);
  // Only the files go: the folder and its subfolder remain, both without files.
  EXPECT_TRUE(fs::is_directory(top + "/sub"));
  EXPECT_TRUE(fs::is_empty(top + "/sub"));
  EXPECT_FALSE(fs::exists(top + "/a.txt"));
  DataHandler::DeleteDirectory(root_ + "/nothing");
  EXPECT_TRUE(engine::Log::CapturedContains("/nothing doesn't exist!"));
}

TEST_F(SaveFilesTest, DeletingATreeRemovesLinksButNothingTheyPointAt) {
  std::string outside = root_ + "/outside";
  WriteFile(outside + "/keep.txt", "k");
  std::string top = root_ + "/tree";
  WriteFile(top + "/a.txt", "a");
  // Three kinds of link are tried: to a folder, to a file and to a target that does not exist.
  fs::create_directory_symlink(outside, top + "/linked");
  fs::create_symlink(outside + "/keep.txt", top + "/file-link");
  fs::create_symlink(root_ + "/gone", top + "/dangling");
  DataHandler::DeleteDirectory(top);
  // This file would be gone if the deletion had descended through the folder link.
  EXPECT_TRUE(fs::exists(outside + "/keep.txt"));
  // is_empty looks at the entries themselves, so it would notice a leftover dangling link, which
  // exists() reports as absent because it follows links.
  EXPECT_TRUE(fs::is_empty(top));
}

}  // namespace
