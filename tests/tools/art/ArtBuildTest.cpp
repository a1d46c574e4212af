/*
 * Builds the shipped art and sounds once into a temporary folder, then loads the packages through
 * the engine's own classes to check sprites, armatures, clips and the names the data tables refer
 * to. The suite's folder, error list and result are static and shared, so tests read that folder
 * and leave it unchanged. Tests of bad or odd input write a small art.json to a folder of their
 * own and look at the errors and packages that come out. TileSourceTest cuts figures from a sheet
 * it draws itself, without a build.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>

#include "engine/anim/ArmatureData.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/TileSet.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "tests/harness/Harness.h"
#include "tools/art/ArtBuilder.h"
#include "tools/art/ArtReferences.h"
#include "tools/art/SamePictures.h"
#include "tools/art/TileSource.h"
#include "tools/sound/SoundBuilder.h"

namespace {

namespace fs = std::filesystem;
using engine::ArmatureData;
using engine::AssetBundle;
using engine::Sprite;

const std::string kContent = std::string(QUILLMERE_SOURCE_DIR) + "/content";

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Builds the art and sounds once for the suite into a temporary data folder.
class ArtBuildTest : public testing_support::EngineTest {
 protected:
  static void SetUpTestSuite() {
    // CTest runs each test in its own process, several at once: one folder per process.
    out_ = fs::temp_directory_path() / ("quillmere-art-build-" + std::to_string(getpid()));
    fs::remove_all(out_);
    errors_.clear();
    // Sounds are built only if the art succeeded, so after a failed art build errors_ speaks of
    // the art alone. The outcome is kept because SetUp checks it for each test.
    built_ = art::BuildArt(kContent, out_.string(), errors_) && sound::BuildSounds(out_.string(), errors_);
  }
  static void TearDownTestSuite() { fs::remove_all(out_); }
  void SetUp() override {
    config_.readOnlyDataPath = out_.string();
    EngineTest::SetUp();
    // A fatal failure here makes GoogleTest skip the test body, so the tests need not check built_
    // again.
    ASSERT_TRUE(built_) << (errors_.empty() ? "" : errors_.front());
  }
  // A package stays loaded for the test, so each is opened once.
  std::shared_ptr<AssetBundle> Open(const std::string& package) {
    // A package that fails to load leaves a null entry, so the next call tries again and the
    // caller gets null to check.
    auto& bundle = opened_[package];
    if (!bundle) bundle = AssetBundle::LoadFromFile((out_ / "AssetBundle" / package).string());
    return bundle;
  }
  // GoogleTest makes a new fixture object for each test, so this cache starts empty each time,
  // unlike the static members below.
  std::map<std::string, std::shared_ptr<AssetBundle>> opened_;

  static inline fs::path out_;
  static inline std::vector<std::string> errors_;
  static inline bool built_ = false;
};

// Both ends are included: 0 to 23 gives 24 names. A from above to gives an empty list.
std::vector<std::string> Numbered(const std::string& prefix, int from, int to) {
  std::vector<std::string> out;
  for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

// True when some pixel of the sprite's rect is not fully transparent.
bool Drawn(const Sprite& s) {
  // Counts pixels with an alpha above 0, half-transparent ones too, and asks for at least 12, so a
  // few stray pixels do not pass as a picture.
  int opaque = 0;
  // Pixels are four bytes each, row by row, with alpha last: in a texture 64 wide, the pixel at x
  // 2, y 1 has its alpha at (64 + 2) * 4 + 3 = 267. Nothing is clamped, so the rect must lie
  // within the texture.
  for (int y = int(s.rect.y); y < int(s.rect.y + s.rect.height); ++y)
    for (int x = int(s.rect.x); x < int(s.rect.x + s.rect.width); ++x)
      opaque += s.texture->pixels[(size_t(y) * s.texture->width + x) * 4 + 3] > 0;
  return opaque >= 12;
}

TEST_F(ArtBuildTest, EveryExpectedSpriteLoadsAndIsDrawn) {
  std::map<std::string, std::vector<std::string>> expected;
  for (int k = 1; k <= 5; ++k)
    expected["explore/maptileset_" + std::to_string(k)] = Numbered("Dungeon_" + std::to_string(k) + "_", 0, 23);
  expected["explore/monsters"] = {"01_skeleton", "14_bloody_wizard", "27_cyclops", "01_boss_magic_armor",
                                  "10_boss_dragon", "27_cyclops_dead", "10_boss_dragon_cast"};
  expected["explore/monsters_ui"] = {"01_skeleton_UI", "27_cyclops_UI", "01_boss_magic_armor_UI", "10_boss_dragon_UI"};
  expected["explore/npcs"] = {"wiseman", "merchant", "berserker"};
  expected["minimap/icons"] = Numbered("MiniMapNPC_", 0, 12);
  expected["minimap/icons"].push_back("minimap_wall");
  expected["explore/scene"] = {"player_front", "player_back", "player_side", "explore_mask_dark", "walk_tint_able_0"};
  expected["explore/mapicons"] = {"door_closed", "exit", "return_exit", "treasure_box", "gold_pack", "diary_paper"};
  expected["ui/common"] = {"frame_gray", "frame_blue", "frame_gold", "frame_purple", "button_gold", "bar_health",
                           "mask_circle", "arrow_left"};
  expected["skills/effects"] = {"state_level_up_0", "state_crit_down_5"};
  expected["skills/icons"] = {"skill_huoqiushu", "skill_zhimingjudu"};
  expected["item/equipment_icons"] = {"sword_1", "legend_ring"};
  expected["item/propertygemstone_icons"] = {"gem_moon_3"};
  expected["item/skillscroll_icons"] = {"scroll_zhimingjudu"};
  expected["item/specialitem_icons"] = {"master_key"};
  expected["item/consumables_icons"] = {"feast"};
  for (char c = 'a'; c <= 'z'; ++c) expected["item/character_icons"].push_back(std::string("character_") + c);
  for (auto& [package, names] : expected) {
    auto bundle = Open(package);
    ASSERT_NE(bundle, nullptr) << package;
    for (auto& name : names) {
      SCOPED_TRACE(package + " " + name);
      auto sprite = bundle->LoadAsset<Sprite>(name);
      ASSERT_NE(sprite, nullptr);
      EXPECT_GT(sprite->rect.width, 0);
      EXPECT_TRUE(Drawn(*sprite));
    }
  }
  // The loop above has asserted that this package opens, so the pointer is not null, and Open
  // returns the same bundle.
  auto tiles = Open("explore/maptileset_3")->LoadAsset<engine::TileSet>("Dungeon_3");
  ASSERT_NE(tiles, nullptr);
  // The size must hold before index 9 is read. Position and number have to agree: sorted as text,
  // 10 to 19 would come before 2, and Dungeon_3_17 would be at 9.
  ASSERT_EQ(tiles->sprites.size(), 24u);
  EXPECT_EQ(tiles->sprites[9]->name(), "Dungeon_3_9");
  // Nine-slice borders on frames that stretch.
  EXPECT_GT(Open("ui/common")->LoadAsset<Sprite>("frame_gold")->border[0], 0);
}

TEST_F(ArtBuildTest, ArmaturesHoldEveryAnimationWithHitEvents) {
  std::vector<std::string> role = {"wait", "walk", "run", "death", "interval", "attack", "physical_skill", "magical_skill"};
  std::vector<std::string> player = role;
  // Five weapons with four animations each add 20 names, such as skill1_axe, to the eight of role,
  // so a player armature is asked for 28.
  for (std::string w : {"default", "sword", "staff", "axe", "dragger"})
    for (std::string a : {"attack_", "interval_", "skill1_", "skill2_"}) player.push_back(a + w);
  struct Case {
    std::string package, armature;
    std::vector<std::string> animations;
  };
  std::vector<Case> cases = {
      {"explore/monsters", "01_skeleton_armature", role},
      {"explore/monsters", "10_boss_dragon_armature", role},
      {"explore/npcs", "wiseman_armature", role},
      {"explore/scene", "player_front_armature", player},
      {"explore/scene", "player_back_armature", player},
      {"explore/scene", "player_side_armature", player},
      {"explore/scene", "explore_mask_armature", {"dark", "light"}},
      {"explore/scene", "walk_tint_armature", {"move_able", "move_disable"}},
      {"skills/effects", "state_poisoned_armature", {"default"}},
      {"skills/effects", "state_magic_attack_down_armature", {"default"}},
      {"skills/effects", "skill_slash_armature", {"default"}},
      {"skills/effects", "skill_shadow_armature", {"default"}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.armature);
    auto bundle = Open(c.package);
    ASSERT_NE(bundle, nullptr);
    auto data = bundle->LoadAsset<ArmatureData>(c.armature);
    ASSERT_NE(data, nullptr);
    for (auto& name : c.animations) {
      SCOPED_TRACE(name);
      const auto* anim = data->FindAnimation(name);
      ASSERT_NE(anim, nullptr);
      ASSERT_FALSE(anim->frames.empty());
      for (auto& f : anim->frames)  // a frame without a picture shows nothing on purpose
        if (!f.sprite.empty()) { EXPECT_NE(data->FindSprite(f.sprite), nullptr) << f.sprite; }
      // The last frame must hold no picture, so the marker is gone once the animation has played.
      // The check for frames above makes back() valid.
      if (c.armature == "walk_tint_armature") { EXPECT_EQ(anim->frames.back().sprite, "") << "the marker ends shown"; }
      // The animation's name decides, not the armature's: attack_sword and magical_skill need a
      // hit event, while interval_axe and the default of skill_slash_armature must have none.
      bool strikes = name.find("attack") != std::string::npos || name.find("skill") != std::string::npos;
      bool hit = std::any_of(anim->events.begin(), anim->events.end(), [](auto& e) { return e.name == "hit"; });
      EXPECT_EQ(hit, strikes);
    }
  }
}

TEST_F(ArtBuildTest, EverySoundDecodesAndIsAudible) {
  auto paths = sound::SoundResourcePaths();
  EXPECT_EQ(paths.size(), 45u);  // 36 distinct game clips, seven skill clips and two music loops
  for (auto& path : paths) {
    SCOPED_TRACE(path);
    auto clip = engine::AudioClip::FromFile((out_ / "Resources" / (path + ".wav")).string());
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->length(), 0.03);
    EXPECT_LT(clip->length(), path.find("BGM/") != std::string::npos ? 60.0 : 3.0);
    int peak = 0;
    // Widened to int, the lowest sample, -32768, has a magnitude that fits. The bar of 8000 is
    // about a quarter of 32767, the top of the 16-bit range.
    for (int16_t s : clip->data()) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 8000);
  }
}

TEST_F(ArtBuildTest, SameInputsGiveTheSameBytes) {
  // The second build goes to another path, so an output path or a time written into a file shows
  // up as a difference.
  fs::path again = fs::temp_directory_path() / ("quillmere-art-again-" + std::to_string(getpid()));
  fs::remove_all(again);
  std::vector<std::string> errors;
  ASSERT_TRUE(art::BuildArt(kContent, again.string(), errors) && sound::BuildSounds(again.string(), errors));
  size_t files = 0;
  for (auto& e : fs::recursive_directory_iterator(out_)) {
    if (!e.is_regular_file()) continue;
    ++files;
    fs::path twin = again / fs::relative(e.path(), out_);
    ASSERT_TRUE(fs::exists(twin)) << twin;
    // Compared as a bool because EXPECT_EQ would print the bytes of both files on a mismatch.
    EXPECT_TRUE(ReadAll(e.path()) == ReadAll(twin)) << twin;
  }
  // Guards against a comparison that passes because there was next to nothing to compare.
  EXPECT_GT(files, 50u);
  fs::remove_all(again);
}

// Two 4 x 4 squares meeting at one corner, and a lone 4 x 4 square to their right.
TEST(TileSourceTest, FiguresJoinThroughCornersOnlyWhenAskedAndRectanglesDropSlivers) {
  fs::path dir = fs::temp_directory_path() / ("quillmere-art-tiles-" + std::to_string(getpid()));
  fs::create_directories(dir);
  // The first two squares cover 4 to 7 and 8 to 11 on both axes, so they touch only where pixel
  // 7,7 meets 8,8. The sheet holds two cells of 32 x 32.
  art::Image sheet(64, 32);
  sheet.FillRect({4, 4, 4, 4}, art::Rgba::Hex(0x808080));
  sheet.FillRect({8, 8, 4, 4}, art::Rgba::Hex(0x808080));
  sheet.FillRect({20, 4, 4, 4}, art::Rgba::Hex(0x808080));
  ASSERT_TRUE(sheet.SavePng((dir / "s.png").string(), nullptr));
  art::TileSource tiles(dir.string());
  struct Case {
    std::string source;
    int width, height;
  };
  // The part before the mark names the sheet, s.png. Joined through the corner, the figure spans 4
  // to 11, which is 8 x 8; through sides it ends at 7, which is 4 x 4. The cut by rectangle
  // shrinks to what is left in it, while a cell keeps its full 32 x 32, empty pixels included.
  std::vector<Case> cases = {
      {"s@5,5", 8, 8},            // through the corner: both squares
      {"s%5,5", 4, 4},            // through sides only: the first square
      {"s#2,2,10,8", 4, 4},       // the second square's corner pokes in and is dropped
      {"s:0,0", 32, 32},          // a whole cell
      {"s%21,5*ff0000", 4, 4},    // recoloured
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.source);
    std::string error;
    art::Image img = tiles.Cut(c.source, &error);
    ASSERT_FALSE(img.empty()) << error;
    EXPECT_EQ(img.width(), c.width);
    EXPECT_EQ(img.height(), c.height);
  }
  art::Image red = tiles.Cut("s%21,5*ff0000", nullptr);
  // The source is grey, with equal red and green, so a green of 0 with some red left shows that
  // the colour was applied.
  EXPECT_GT(red.At(1, 1).r, 0);
  EXPECT_EQ(red.At(1, 1).g, 0);
  fs::remove_all(dir);
}

// A data folder holding the built packages and clips, with the tables given.
class CheckedFolder {
 public:
  explicit CheckedFolder(const fs::path& built) : root_(fs::temp_directory_path() / ("quillmere-art-check-" + std::to_string(getpid()))) {
    fs::remove_all(root_);
    fs::create_directories(root_);
    fs::create_directory_symlink(built / "AssetBundle", root_ / "AssetBundle");
    fs::create_directory_symlink(built / "Resources", root_ / "Resources");
  }
  // remove_all deletes the symbolic links themselves and not what they point to, so the suite's
  // build stays for later tests.
  ~CheckedFolder() { fs::remove_all(root_); }
  void Write(const std::string& file, const std::string& text) {
    fs::create_directories((root_ / file).parent_path());
    std::ofstream(root_ / file) << text;
  }
  std::vector<std::string> Findings() {
    std::vector<std::string> out;
    for (auto& m : art::ArtReferences::Check(root_.string())) out.push_back(m.file + " " + m.where + " " + m.message);
    return out;
  }
  const fs::path root_;
};

TEST_F(ArtBuildTest, ReferenceCheckNamesEachMissingIconEffectAndClipWithItsField) {
  CheckedFolder folder(out_);
  folder.Write("Data/GameItems/EquipmentDatas.json", R"({"Items": [{"spriteName": "sword_1"}, {"spriteName": "sword_99"}]})");
  folder.Write("Data/GameItems/ConsumablesDatas.json", R"({"Items": [{"spriteName": "feast"}]})");
  folder.Write("Data/GameItems/PropertyGemstoneDatas.json", R"({"Items": [{"spriteName": "gem_red_1"}]})");
  folder.Write("Data/GameItems/SkillScrollDatas.json", R"({"Items": [{"spriteName": "scroll_yeman"}]})");
  // Record 0 has empty names and later records leave fields out; neither is a finding. Record 3's
  // path would lead back to the clip that record 1 uses, yet it is refused for stepping out of
  // Resources/Audio. Record 4's name is longer than common file systems take for one file, and has
  // to end as a missing clip, not as an error from the lookup.
  folder.Write("Content/skills.json", R"({"Items": [
      {"skillIconName": "", "sfxName": "", "selfEffectAnimName": "", "enemyEffectAnimName": ""},
      {"skillIconName": "skill_huoqiushu", "sfxName": "Skill/sfx_fire", "enemyEffectAnimName": "skill_fire",
       "continuousEffectAnimName": "state_burned"},
      {"skillIconName": "skill_nope", "sfxName": "Skill/sfx_nope", "selfEffectAnimName": "skill_nope"},
      {"sfxName": "../Audio/Skill/sfx_fire"}, {"sfxName": ")" + std::string(5000, 'a') + R"("}]})");
  folder.Write("Data/GameItems/SpecialItemDatas.json", "[1, 2]");
  // The order is compared too, and it is the checker's own: in record 2 the effect comes before
  // the clip, though the JSON has the clip first.
  std::vector<std::string> expected = {
      "Data/GameItems/EquipmentDatas.json /Items/1/spriteName no sprite \"sword_99\" in package item/equipment_icons",
      "Data/GameItems/SpecialItemDatas.json / not an object holding a list of records",
      "Content/skills.json /Items/2/skillIconName no sprite \"skill_nope\" in package skills/icons",
      "Content/skills.json /Items/2/selfEffectAnimName no effect \"skill_nope\" (armature skill_nope_armature with a "
      "\"default\" animation) in package skills/effects",
      "Content/skills.json /Items/2/sfxName no clip Resources/Audio/Skill/sfx_nope",
      "Content/skills.json /Items/3/sfxName clip name \"../Audio/Skill/sfx_fire\" is not a path inside Resources/Audio",
      "Content/skills.json /Items/4/sfxName no clip Resources/Audio/" + std::string(5000, 'a')};
  EXPECT_EQ(folder.Findings(), expected);
}

TEST_F(ArtBuildTest, ShippedTablesNameOnlyArtThatIsBuilt) {
  CheckedFolder folder(out_);
  // Data now leads into the source tree, so a folder.Write below it would change the shipped
  // tables.
  fs::create_directory_symlink(kContent + "/data", folder.root_ / "Data");
  fs::create_directories(folder.root_ / "Content");
  fs::copy_file(kContent + "/skills/skills.json", folder.root_ / "Content" / "skills.json");
  EXPECT_EQ(folder.Findings(), std::vector<std::string>{});
}

// One picture under two names is a finding; a tile set repeating its cells is not, and
// the shipped art has no two alike.
TEST_F(ArtBuildTest, SamePicturesUnderTwoNamesAreFound) {
  EXPECT_EQ(art::SamePictures(out_.string()).size(), 0u);
  fs::path content = fs::temp_directory_path() / ("quillmere-art-same-" + std::to_string(getpid()));
  fs::remove_all(content);
  fs::create_directories(content / "art");
  // torch and lamp are cut from the same place, so they are the one pair to find; red_bell is
  // bell's figure in another colour and counts as different. The tile set has one floor source for
  // the two floor indices below, so its cells repeat.
  std::ofstream(content / "art" / "art.json")
      << R"({"itemIcons": {"item/specialitem_icons": {"torch": "main%698,109", "lamp": "main%698,109",
                                                       "bell": "main%1006,641", "red_bell": "main%1006,641*ff0000"}},
          "tilesets": [{"name": "Dungeon_1", "package": "explore/maptileset_1",
                        "floor": ["floor:0,0"], "wall": ["wall:0,0"], "decoration": ["feat:0,5"]}]})";
  std::ofstream(content / "art" / "tilesets.json") << R"({"floor": [0, 1], "wall": [2], "decoration": [3]})";
  std::vector<std::string> errors;
  art::BuildArt(content.string(), (content / "out").string(), errors);
  std::vector<std::string> found;
  for (auto& m : art::SamePictures((content / "out").string())) found.push_back(m.file + " " + m.message);
  EXPECT_EQ(found, std::vector<std::string>{
                       "AssetBundle/item/specialitem_icons sprites \"torch\" and \"lamp\" are the same picture"});
  fs::remove_all(content);
}

TEST_F(ArtBuildTest, BadMappingEntriesAreReportedWithTheirField) {
  fs::path content = fs::temp_directory_path() / ("quillmere-art-bad-" + std::to_string(getpid()));
  fs::remove_all(content);
  fs::create_directories(content / "art");
  // The cell number in far fits a 32-bit int, but its pixel position does not: 99999999 * 32 =
  // 3199999968, above the limit of 2147483647. farfigure starts just 647 below that limit. badtint
  // has five hex digits where tinted has six.
  std::ofstream(content / "art" / "art.json")
      << R"({"mapIcons": {"outside": "floor:99,99", "garbled": "floor", "blank": "floor:31,29", "ok": "feat:1,8",
                         "huge": "main#0,0,40,40", "badtint": "feat:1,8*12345", "tinted": "feat:1,8*ff0000",
                         "far": "floor:99999999,0", "farfigure": "main@2147483000,0"},
          "tilesets": [{"name": "Dungeon_1", "package": "explore/maptileset_1",
                        "floor": ["floor:0,0"], "wall": ["wall:0,0"], "decoration": ["feat:0,0"]}]})";
  // Index 2 is missing from the layout.
  std::ofstream(content / "art" / "tilesets.json") << R"({"floor": [0], "wall": [1], "decoration": [3]})";
  std::vector<std::string> errors;
  EXPECT_FALSE(art::BuildArt(content.string(), (content / "out").string(), errors));
  // One bad entry must not hide the others, so each field is looked for in the whole list.
  for (std::string field : {"/mapIcons/outside", "/mapIcons/garbled", "/mapIcons/blank", "/mapIcons/huge",
                            "/mapIcons/badtint", "/mapIcons/far", "/mapIcons/farfigure",
                            "tilesets.json: the tile indices must run from 0"})
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](auto& e) { return e.find(field) != std::string::npos; }))
        << field;
  // The good entries still make a package, though the build as a whole returned false.
  EXPECT_TRUE(fs::exists(content / "out" / "AssetBundle" / "explore" / "mapicons" / "package.json"));
  EXPECT_FALSE(std::any_of(errors.begin(), errors.end(), [](auto& e) { return e.find("/tinted") != std::string::npos; }));
  fs::remove_all(content);
}

// art.json fields of another type than the build expects, and a package index left in the
// output folder with a garbled entry, are reported instead of ending the build.
TEST_F(ArtBuildTest, FieldsOfTheWrongTypeAreReportedNotThrown) {
  struct Case {
    const char* mapping;
    const char* field;
  };
  const std::vector<Case> cases = {
      {R"({"mapIcons": 5})", "/mapIcons"},       {R"({"monsters": "wolf"})", "/monsters"},
      {R"({"itemIcons": [1]})", "/itemIcons"},   {R"({"npcs": {"a": "feat:1,8"}})", "/npcs"},
      {R"({"tileDir": 7})", "/tileDir"},         {R"({"font": 3})", "/font"},
  };
  fs::path content = fs::temp_directory_path() / ("quillmere-art-types-" + std::to_string(getpid()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mapping);
    fs::remove_all(content);
    fs::create_directories(content / "art");
    std::ofstream(content / "art" / "art.json") << c.mapping;
    std::vector<std::string> errors;
    EXPECT_FALSE(art::BuildArt(content.string(), (content / "out").string(), errors));
    // Only the start of the message is fixed; the type it asks for is left open.
    const std::string expected = std::string("art.json: ") + c.field + ": expected ";
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](auto& e) { return e.find(expected) != std::string::npos; }));
  }

  fs::remove_all(content);
  fs::create_directories(content / "art");
  std::ofstream(content / "art" / "art.json") << R"({"mapIcons": {"ok": "feat:1,8"}})";
  fs::create_directories(content / "out" / "AssetBundle" / "explore" / "mapicons");
  // The index sits where the build will write the mapicons package, so the build meets it as if it
  // were earlier output. Its kind is a number.
  std::ofstream(content / "out" / "AssetBundle" / "explore" / "mapicons" / "package.json")
      << R"({"assets": [{"name": "left", "kind": 5}]})";
  std::vector<std::string> errors;
  art::BuildArt(content.string(), (content / "out").string(), errors);
  // The atlas shows that the build got past the garbled index and wrote the package; the return
  // value is not part of the check.
  EXPECT_TRUE(fs::exists(content / "out" / "AssetBundle" / "explore" / "mapicons" / "atlas.png"));
  fs::remove_all(content);
}

}  // namespace
