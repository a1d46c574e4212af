/*
 * Exercises asset packages from the folder on disk to the shared assets they hand out. Tests write
 * a package.json with its files into the temporary data folder, load the folder as a bundle, and
 * ask the bundle for assets by name and type. A bundle builds an asset once and shares it, and its
 * name stays taken until Unload. Faults show up as null results plus log lines, which the tests
 * look for in the captured log.
 */
#include <gtest/gtest.h>

#include "engine/anim/ArmatureData.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/TileSet.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/routine/RoutineRunner.h"
#include "tests/engine/assets/AssetFixture.h"

using namespace engine;

namespace {

constexpr uint32_t kRed = 0xff0000ff, kGreen = 0x00ff00ff, kBlue = 0x0000ffff, kClear = 0x00000000;

// An empty component whose only use is to be the owner that StartRoutine needs.
class Owner : public Component {
  ENGINE_COMPONENT(Owner)
};

class AssetBundleTest : public testing_support::AssetTest {
 protected:
  // A 4 x 2 atlas: red, green, blue, clear on top; all blue below.
  void WriteItems(const std::string& extraAssets = "") {
    WritePng("AssetBundle/ui/items/items.png", 4, 2,
             {kRed, kGreen, kBlue, kClear, kBlue, kBlue, kBlue, kBlue});
    Write("AssetBundle/ui/items/notes.txt", "你好");
    // The five fixed entries have the indices 0 to 4, so the first extra entry is /assets/5 in the
    // messages expected further down. The extra text is pasted straight behind the last entry and
    // must bring its own leading comma.
    Write("AssetBundle/ui/items/package.json", R"({"assets": [
      {"name": "items", "kind": "texture", "file": "items.png"},
      {"name": "red", "kind": "sprite", "atlas": "items.png", "rect": [0, 0, 1, 1]},
      {"name": "right", "kind": "sprite", "atlas": "items.png", "rect": [2, 0, 2, 2],
       "pivot": [0, 1], "border": [1, 0, 0, 1], "pixelsPerUnit": 16},
      {"name": "tiles", "kind": "tileset", "sprites": ["right", "red"]},
      {"name": "notes", "kind": "text", "file": "notes.txt"})" + extraAssets + "]}");
  }
};

TEST_F(AssetBundleTest, SpritesAreCutFromOneSharedAtlas) {
  WriteItems();
  auto bundle = AssetBundle::LoadFromFile(Package("ui/items"));
  ASSERT_NE(bundle, nullptr);
  // The name is the path below the AssetBundle folder, not just the last folder.
  EXPECT_EQ(bundle->name(), "ui/items");
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"items", "red", "right", "tiles", "notes"}));

  auto right = bundle->LoadAsset<Sprite>("right");
  auto red = bundle->LoadAsset<Sprite>("red");
  auto atlas = bundle->LoadAsset<Texture>("items");
  ASSERT_TRUE(right && red && atlas);
  // Pointers are compared here, not contents: both sprites name items.png, as does the texture
  // entry, and all three must end up with one texture object.
  EXPECT_EQ(right->texture, atlas);
  EXPECT_EQ(red->texture, atlas);
  EXPECT_EQ(atlas->width, 4);
  EXPECT_EQ(atlas->height, 2);
  // Row 0 is the top row: pixel (1, 0) is green, (0, 1) blue.
  EXPECT_EQ(atlas->pixels[4 * 1 + 1], 0xff);
  // Pixels take four bytes each and a row has four pixels, so byte 4 * 4 + 2 is the blue channel
  // of the first pixel in the second row.
  EXPECT_EQ(atlas->pixels[4 * 4 + 2], 0xff);
  EXPECT_EQ(right->rect, (Rect{2, 0, 2, 2}));
  EXPECT_EQ(right->pivot, (Vector2{0, 1}));
  EXPECT_EQ(right->pixelsPerUnit, 16);
  EXPECT_EQ(right->border[0], 1);
  EXPECT_EQ(right->border[3], 1);
  // The entry for "red" gives no pivot, so this is the default, the centre.
  EXPECT_EQ(red->pivot, (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(red->name(), "red");
  EXPECT_EQ(bundle->LoadAsset<Sprite>("right"), right) << "assets are built once and shared";

  // Loading all assets of a type follows the order of the index, which has red before right. The
  // tile set below keeps the order of its own list, which is the other way round.
  auto all = bundle->LoadAllAssets<Sprite>();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], red);
  EXPECT_EQ(all[1], right);
  auto tiles = bundle->LoadAsset<TileSet>("tiles");
  ASSERT_NE(tiles, nullptr);
  EXPECT_EQ(tiles->sprites, (std::vector<std::shared_ptr<Sprite>>{right, red}));
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("notes")->text, "你好");
  // A lookup matches type as well as name, so an existing name asked for as the wrong type gives
  // null.
  EXPECT_EQ(bundle->LoadAsset<Sprite>("items"), nullptr) << "a texture is no sprite";
}

TEST_F(AssetBundleTest, LoadingTwiceWhileLoadedFailsUntilUnloaded) {
  WriteItems();
  auto first = AssetBundle::LoadFromFile(Package("ui/items"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(engine().resources().FindBundle("ui/items"), first);
  // The trailing slash must not make a second name: the path still means "ui/items", which is
  // taken.
  EXPECT_EQ(AssetBundle::LoadFromFile(Package("ui/items") + "/"), nullptr);
  EXPECT_TRUE(Log::CapturedContains("\"ui/items\": is loaded already"));
  // Unloading frees the name, even when the assets are left alone, so the package can be loaded
  // again.
  first->Unload(false);
  EXPECT_EQ(engine().resources().FindBundle("ui/items"), nullptr);
  EXPECT_NE(AssetBundle::LoadFromFile(Package("ui/items")), nullptr);
}

// The bundle comes in by value, so the suspended routine holds its own reference. The two output
// pointers lead to locals of the calling test, which must stay in scope until the routine has
// finished.
Routine LoadInRoutine(std::shared_ptr<AssetBundle> bundle, std::shared_ptr<Sprite>* out, int* resumedFrame) {
  auto request = bundle->LoadAssetAsync<Sprite>("right");
  co_await request;
  *out = request.Get<Sprite>();
  *resumedFrame = Time::frameCount();
}

TEST_F(AssetBundleTest, AsyncLoadsCompleteOnTheNextFrame) {
  WriteItems();
  Step();
  // The request starts out pending, and its bundle is null until a step has passed.
  auto create = AssetBundle::LoadFromFileAsync(Package("ui/items"));
  EXPECT_FALSE(create.isDone());
  EXPECT_EQ(create.assetBundle(), nullptr);
  Step();
  ASSERT_TRUE(create.isDone());
  auto bundle = create.assetBundle();
  ASSERT_NE(bundle, nullptr);

  std::shared_ptr<Sprite> sprite;
  int resumed = -1;
  // Taken before the routine starts, so that the frame it resumes on can be compared with it.
  const int startFrame = Time::frameCount();
  StartRoutine(Make("Runner")->AddComponent<Owner>(), LoadInRoutine(bundle, &sprite, &resumed));
  EXPECT_EQ(sprite, nullptr);
  Step();
  ASSERT_NE(sprite, nullptr);
  // The routine's sprite and a direct load give the same object, so both ways of loading share one
  // built asset.
  EXPECT_EQ(sprite, bundle->LoadAsset<Sprite>("right"));
  EXPECT_EQ(resumed, startFrame + 1);

  // Even with the sprites built already, the request isn't done before the next step.
  auto all = bundle->LoadAllAssetsAsync<Sprite>();
  EXPECT_FALSE(all.isDone());
  Step();
  EXPECT_EQ(all.allAssets().size(), 2u);
}

// Unload(false) only gives up the package and leaves its assets usable. Unload(true) also
// invalidates what this load has built.
TEST_F(AssetBundleTest, UnloadKeepsOrInvalidatesLoadedAssets) {
  WriteItems(R"(, {"name": "Box", "kind": "prefab", "file": "Box.json"})");
  Write("AssetBundle/ui/items/Box.json", R"({"name": "Box", "children": [{"name": "Lid"}]})");

  auto bundle = AssetBundle::LoadFromFile(Package("ui/items"));
  ASSERT_NE(bundle, nullptr);
  auto kept = bundle->LoadAsset<Sprite>("red");
  bundle->Unload(false);
  EXPECT_TRUE(IsUsable(kept));
  EXPECT_TRUE(IsUsable(kept->texture));

  // A second load of the same folder builds its own assets, so "red" from the first load belongs
  // to no live bundle by now.
  bundle = AssetBundle::LoadFromFile(Package("ui/items"));
  ASSERT_NE(bundle, nullptr);
  auto sprite = bundle->LoadAsset<Sprite>("right");
  auto prefab = bundle->LoadAsset<Prefab>("Box");
  ASSERT_TRUE(sprite && prefab);
  // The copy is made before the unload, so it shows below that copies don't depend on the prefab
  // they came from.
  GameObject* live = Instantiate(prefab->root());
  ASSERT_NE(live, nullptr);
  bundle->Unload(true);

  // The sprite and its texture are marked invalid, yet the shared pointer keeps the object alive,
  // so its fields can still be read.
  EXPECT_FALSE(sprite->IsValid());
  EXPECT_FALSE(sprite->texture->IsValid());
  EXPECT_EQ(sprite->rect, (Rect{2, 0, 2, 2})) << "a held asset stays readable";
  EXPECT_FALSE(prefab->IsValid());
  // The template goes away together with the prefab. Instantiate answers a null source with null,
  // so old code that still holds the prefab gets no copy.
  EXPECT_EQ(prefab->root(), nullptr);
  EXPECT_EQ(Instantiate(prefab->root()), nullptr);
  EXPECT_TRUE(IsUsable(kept)) << "assets of an earlier load are not touched";
  Step();
  EXPECT_EQ(Find("Box/Lid"), live->GetChild(0)) << "the live copy survives";

  // The bundle object is still held here, but after Unload it refuses to load and logs why.
  EXPECT_EQ(bundle->LoadAsset<Sprite>("red"), nullptr);
  EXPECT_TRUE(Log::CapturedContains("\"ui/items\": was unloaded"));
}

// A missing package and a missing asset both give null, and each message names what was asked for.
TEST_F(AssetBundleTest, MissingPackagesAndAssetsAreLoggedByName) {
  WriteItems();
  EXPECT_EQ(AssetBundle::LoadFromFile(Package("no/such")), nullptr);
  EXPECT_TRUE(Log::CapturedContains("\"no/such\": no package at \"AssetBundle/no/such\""));
  auto bundle = AssetBundle::LoadFromFile(Package("ui/items"));
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->LoadAsset<Sprite>("ghost"), nullptr);
  EXPECT_TRUE(Log::CapturedContains("\"ui/items\": no asset \"ghost\""));
}

TEST_F(AssetBundleTest, BadEntriesAreLoggedWithFileAndPointerAndSkipped) {
  struct Case {
    std::string entry;
    std::string logged;
  };
  // A rect from x 3 with width 2 reaches column 5 of a 4 pixel wide atlas. Borders of 2 and 1 need
  // 3 pixels where the rect has 2. A file name with parent folders is refused even when it leads
  // back into the same package. Of two entries with the same name and kind, the later one is at
  // fault, hence index 6.
  std::vector<Case> cases = {
      {R"({"name": "x", "kind": "sprite", "atlas": "items.png", "rect": [3, 0, 2, 2]})",
       "AssetBundle/ui/items/package.json: /assets/5/rect: the rect lies outside the 4 x 2 atlas"},
      {R"({"name": "x", "kind": "sprite", "atlas": "items.png", "rect": [0, 0, 2]})",
       "package.json: /assets/5/rect: expected [x, y, width, height]"},
      {R"({"name": "x", "kind": "sprite", "atlas": "items.png", "rect": [0, 0, 2, 2], "border": [2, 0, 1, 0]})",
       "package.json: /assets/5/border: the borders do not fit"},
      {R"({"name": "x", "kind": "sprite", "atlas": "gone.png", "rect": [0, 0, 1, 1]})",
       "package.json: /assets/5/atlas: no file AssetBundle/ui/items/gone.png"},
      {R"({"name": "x", "kind": "sprite", "atlas": "../items/items.png", "rect": [0, 0, 1, 1]})",
       "package.json: /assets/5/atlas: \"../items/items.png\" is no file name inside the package"},
      {R"({"name": "x", "kind": "text", "file": "notes.txt"}, {"name": "x", "kind": "text", "file": "notes.txt"})",
       "package.json: /assets/6/name: a second text named \"x\""},
      {R"({"name": "x", "kind": "hologram"})", "package.json: /assets/5/kind: unknown asset kind \"hologram\""},
      {R"({"kind": "text"})", "package.json: /assets/5/name: expected a non-empty string"},
      {R"({"name": "x", "kind": "tileset", "sprites": ["red", "ghost"]})",
       "package.json: /assets/5/sprites/1: no sprite \"ghost\" in the package"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.entry);
    Log::ClearCaptured();
    WriteItems(", " + c.entry);
    auto bundle = AssetBundle::LoadFromFile(Package("ui/items"));
    ASSERT_NE(bundle, nullptr);
    // Asks for every entry, so a fault is logged by now whether it is noticed on reading the index
    // or on building the asset.
    bundle->LoadAllAssets();
    EXPECT_TRUE(Log::CapturedContains(c.logged));
    EXPECT_NE(bundle->LoadAsset<Sprite>("right"), nullptr) << "good entries still load";
    // The next case loads the same package name, which would be refused while this bundle is
    // loaded.
    bundle->Unload(true);
  }
}

// Parsing an armature binds no sprites, so the bundle has to look up the names its frames use. A
// name the package lacks is logged, and the armature still loads.
TEST_F(AssetBundleTest, ArmaturesGetThePackageSpritesTheirFramesShow) {
  WriteItems(R"(, {"name": "knight", "kind": "armature", "file": "knight.json"})");
  Write("AssetBundle/ui/items/knight.json", R"({"animations": {"attack": {"duration": 1,
    "frames": [{"time": 0, "sprite": "red"}, {"time": 0.5, "sprite": "ghost"}]}}})");
  auto bundle = AssetBundle::LoadFromFile(Package("ui/items"));
  ASSERT_NE(bundle, nullptr);
  auto knight = bundle->LoadAsset<ArmatureData>("knight");
  ASSERT_NE(knight, nullptr);
  // The armature holds the package's own shared sprite, not a second one of the same name.
  EXPECT_EQ(knight->FindSprite("red"), bundle->LoadAsset<Sprite>("red"));
  EXPECT_TRUE(Log::CapturedContains(
      "AssetBundle/ui/items/package.json: /assets/5/file: animation \"attack\" shows \"ghost\", no sprite"));
}

// A fault in the index as a whole gives no bundle at all, unlike a bad entry, which is only
// skipped.
TEST_F(AssetBundleTest, AnUnreadableIndexLoadsNothing) {
  Write("AssetBundle/broken/package.json", R"({"assets": [)");
  EXPECT_EQ(AssetBundle::LoadFromFile(Package("broken")), nullptr);
  EXPECT_TRUE(Log::CapturedContains("AssetBundle/broken/package.json: /: not valid JSON"));
  // The failed load before this has not taken the name, so the same folder can be tried again and
  // reports its new fault.
  Write("AssetBundle/broken/package.json", R"({"assets": 3})");
  EXPECT_EQ(AssetBundle::LoadFromFile(Package("broken")), nullptr);
  EXPECT_TRUE(Log::CapturedContains("AssetBundle/broken/package.json: /assets: expected an array"));
}

TEST_F(AssetBundleTest, ManifestListsPackagesAndTheirDependencies) {
  // For home/canvas the walk goes to ui/common first and from there to ui/fonts and ui/atlas. The
  // atlas leads back to home, which is cut, so fonts, atlas and then common are listed. The second
  // mention of ui/fonts, by home itself, adds nothing. The last entry has no name and must be
  // reported and left out.
  Write("AssetBundle/AssetBundle/package.json", R"({"assets": [{"name": "AssetBundleManifest", "kind": "manifest",
    "bundles": [
      {"name": "home/canvas", "dependencies": ["ui/common", "ui/fonts"]},
      {"name": "ui/common", "dependencies": ["ui/fonts", "ui/atlas"]},
      {"name": "ui/fonts"},
      {"name": "ui/atlas", "dependencies": ["home/canvas"]},
      {"dependencies": []}]}]})");
  auto bundle = AssetBundle::LoadFromFile(Package("AssetBundle"));
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->name(), "AssetBundle");
  auto manifest = bundle->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
  ASSERT_NE(manifest, nullptr);
  EXPECT_TRUE(Log::CapturedContains("/assets/0/bundles/4/name: expected a package name"));
  EXPECT_EQ(manifest->GetAllAssetBundles(),
            (std::vector<std::string>{"home/canvas", "ui/common", "ui/fonts", "ui/atlas"}));
  // Direct dependencies keep the order of the file and aren't followed further.
  EXPECT_EQ(manifest->GetDirectDependencies("ui/common"), (std::vector<std::string>{"ui/fonts", "ui/atlas"}));
  // An unknown package gives an empty list, the same answer as for one without dependencies.
  EXPECT_TRUE(manifest->GetDirectDependencies("nope").empty());
  // Dependencies come before the packages needing them; the cycle back to home is cut.
  EXPECT_EQ(manifest->GetAllDependencies("home/canvas"),
            (std::vector<std::string>{"ui/fonts", "ui/atlas", "ui/common"}));
}

}  // namespace
