/*
 * Checks that assets load by path from a Resources folder and by name from packaged bundles, and
 * that the cache behind the path look-ups shares and frees them. The tests first write small files
 * into the fixture's folder and then ask for them through the static Resources calls or an
 * AssetBundle. Where a failure should be reported, the test clears the captured log, makes the
 * load and looks for the message. Prefabs tie the two ways together: a package's JSON can name a
 * resource, and must get the very object that a direct load returns.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/assets/AssetFixture.h"

using namespace engine;

namespace {

// Stands in for a sound clip loaded by a registered extension.
class FakeClip : public Asset {
 public:
  // Path the loader was given, kept so that a test can see which file the look-up chose.
  std::string file;
};

class ResourcesTest : public testing_support::AssetTest {};

// A mono 16-bit WAV file of the given sample frames at 8000 Hz.
std::string Wav(int frames) {
  // Both helpers put the low byte first, as WAV needs: u16(16) gives the bytes 16 and 0.
  auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  // Two bytes for each mono sample, so 4000 frames make 8000 data bytes.
  uint32_t data = static_cast<uint32_t>(frames) * 2;
  // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and 8 of the
  // data header, 36 in all, plus the samples.
  return "RIFF" + u32(36 + data) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(8000) + u32(16000) + u16(2) +
         u16(16) + "data" + u32(data) + std::string(data, '\0');
}

// The lengths follow from the fixed 8000 Hz: 4000 / 8000 is 0.5 s for the loose file and 800 /
// 8000 is 0.1 s for the packaged one. LoadAsset() takes the name given in package.json, not the
// file name.
TEST_F(ResourcesTest, SoundsLoadFromResourcesAndPackages) {
  Write("Resources/Audio/hit.wav", Wav(4000));
  Write("AssetBundle/sfx/click.wav", Wav(800));
  Write("AssetBundle/sfx/package.json", R"({"assets": [{"name": "click", "kind": "audio", "file": "click.wav"}]})");
  auto hit = Resources::Load<AudioClip>("Audio/hit");
  ASSERT_NE(hit, nullptr);
  EXPECT_DOUBLE_EQ(hit->length(), 0.5);
  auto bundle = AssetBundle::LoadFromFile(Package("sfx"));
  ASSERT_NE(bundle, nullptr);
  auto click = bundle->LoadAsset<AudioClip>("click");
  ASSERT_NE(click, nullptr);
  EXPECT_DOUBLE_EQ(click->length(), 0.1);
}

TEST_F(ResourcesTest, LoadsByPathTryingTheExtensionsOfEachKind) {
  WritePng("Resources/MiniMapTexture.png", 3, 2, std::vector<uint32_t>(6, 0x102030ff));
  Write("Resources/Texts/tips.txt", "tip");
  Write("Resources/Texts/Deeper/table.json", R"({"a": 1})");
  Write("Resources/Audio/BGM/home.ogg", "not really ogg");
  // The loader sets only the path, so the name "home" expected below has to be filled in by the
  // look-up itself.
  engine().resources().RegisterExtension("ogg", [](const std::string& file, const std::type_info&) {
    auto clip = std::make_shared<FakeClip>();
    clip->file = file;
    return clip;
  });

  auto texture = Resources::Load<Texture>("MiniMapTexture");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width, 3);
  // Byte 1 is the second channel of the first pixel, the 0x20 of 0x102030ff. All pixels are alike,
  // so row order plays no part.
  EXPECT_EQ(texture->pixels[1], 0x20);
  EXPECT_EQ(texture->name(), "MiniMapTexture");
  EXPECT_EQ(Resources::Load<Texture>("MiniMapTexture"), texture) << "cached";
  // The same PNG asked for as a Sprite gives one that spans the whole image.
  auto sprite = Resources::Load<Sprite>("MiniMapTexture");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->rect, (Rect{0, 0, 3, 2}));

  EXPECT_EQ(Resources::Load<TextAsset>("Texts/tips")->text, "tip");
  auto clip = Resources::Load<FakeClip>("Audio/BGM/home");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "home");
  EXPECT_NE(clip->file.find("Resources/Audio/BGM/home.ogg"), std::string::npos);

  // Subfolders are searched too, and JSON counts as text. The checks rely on a fixed order, with
  // Deeper/table.json ahead of tips.txt.
  auto texts = Resources::LoadAll<TextAsset>("Texts");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->text, R"({"a": 1})");
  EXPECT_EQ(texts[1]->text, "tip");
  // An empty path means the whole folder here, although Load() refuses one.
  EXPECT_EQ(Resources::LoadAll<Texture>("").size(), 1u);
}

// secret.txt really exists one level above Resources, so the message for "../secret" shows that
// the path was refused, not that the file was absent.
TEST_F(ResourcesTest, MissingOrEscapingPathsAreLoggedAndNull) {
  Write("secret.txt", "no");
  struct Case {
    std::string path;
    std::string logged;
  };
  std::vector<Case> cases = {
      {"Audio/none", "Resources: no resource \"Audio/none\""},
      {"../secret", "Resources: \"../secret\" is no path inside the resources folder"},
      {"", "is no path inside the resources folder"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.path);
    // Without this the empty path would pass on the message left by "../secret", which holds the
    // same words.
    Log::ClearCaptured();
    EXPECT_EQ(Resources::Load<TextAsset>(c.path), nullptr);
    EXPECT_TRUE(Log::CapturedContains(c.logged));
  }
}

TEST_F(ResourcesTest, UnloadUnusedAssetsDropsOnlyUnheldResources) {
  Write("Resources/a.txt", "a");
  Write("Resources/b.txt", "b");
  auto held = Resources::Load<TextAsset>("a");
  // The returned shared_ptr dies with this statement, which leaves the cache as the owner. A
  // shared_ptr here would keep the asset in use.
  std::weak_ptr<TextAsset> unheld = Resources::Load<TextAsset>("b");
  ASSERT_FALSE(unheld.expired()) << "the cache holds it";
  Resources::UnloadUnusedAssets();
  EXPECT_TRUE(unheld.expired());
  // Getting the same pointer shows that the held entry stayed in the cache, while "b" has to be
  // loaded afresh.
  EXPECT_EQ(Resources::Load<TextAsset>("a"), held);
  EXPECT_EQ(Resources::Load<TextAsset>("b")->text, "b");
}

// The camera's target and the image's texture must be one object. Two textures of equal size would
// pass the size checks, but the image would not show what the camera draws.
TEST_F(ResourcesTest, ARenderTextureResourceIsOneTextureForTheCameraAndTheRawImageOfAPrefab) {
  Write("Resources/MiniMapTexture.rendertexture", R"({"width": 128, "height": 64})");
  Write("AssetBundle/explore/map/package.json", R"({"assets": [{"name": "Map", "kind": "prefab", "file": "Map.json"}]})");
  Write("AssetBundle/explore/map/Map.json", R"({"name": "Map", "children": [
    {"name": "MiniMapCamera", "components": [{"type": "Camera", "targetTexture": {"resource": "MiniMapTexture"}}]},
    {"name": "Shown", "rect": {}, "components": [{"type": "RawImage", "texture": {"resource": "MiniMapTexture"}}]}]})");
  auto bundle = AssetBundle::LoadFromFile(Package("explore/map"));
  ASSERT_NE(bundle, nullptr);
  auto prefab = bundle->LoadAsset<Prefab>("Map");
  ASSERT_TRUE(prefab && prefab->root());
  auto* camera = prefab->root()->FindChild("MiniMapCamera")->GetComponent<Camera>();
  auto* shown = prefab->root()->FindChild("Shown")->GetComponent<RawImage>();
  ASSERT_TRUE(camera && camera->targetTexture && shown);
  EXPECT_EQ(camera->targetTexture->width, 128);
  EXPECT_EQ(camera->targetTexture->height, 64);
  EXPECT_EQ(shown->texture(), camera->targetTexture);
  EXPECT_EQ(Resources::Load<Texture>("MiniMapTexture"), camera->targetTexture) << "the game's own look-up finds it too";
  // The camera takes its pixel size from its target texture.
  EXPECT_EQ(camera->pixelWidth(), 128);

  // Bad sides are logged with their field and fall back to 256.
  Write("Resources/Broken.rendertexture", R"({"width": 0, "height": "tall"})");
  Log::ClearCaptured();
  // Each side is judged by itself: a zero and a string both give 256 and a log line with the
  // field's JSON path, and the load still succeeds.
  auto broken = Resources::Load<RenderTexture>("Broken");
  ASSERT_NE(broken, nullptr);
  EXPECT_EQ(broken->width, 256);
  EXPECT_EQ(broken->height, 256);
  EXPECT_TRUE(Log::CapturedContains("Broken.rendertexture: /width"));
  EXPECT_TRUE(Log::CapturedContains("Broken.rendertexture: /height"));

  // A prefab naming a missing resource says which field.
  Write("AssetBundle/explore/bad/package.json", R"({"assets": [{"name": "Bad", "kind": "prefab", "file": "Bad.json"}]})");
  Write("AssetBundle/explore/bad/Bad.json",
        R"({"name": "Bad", "components": [{"type": "Camera", "targetTexture": {"resource": "Nowhere"}}]})");
  Log::ClearCaptured();
  auto bad = AssetBundle::LoadFromFile(Package("explore/bad"));
  ASSERT_NE(bad, nullptr);
  // Unlike a bad side, an unknown resource fails the whole prefab, though the bundle itself loads.
  // The logged path counts components from 0.
  EXPECT_EQ(bad->LoadAsset<Prefab>("Bad"), nullptr);
  EXPECT_TRUE(Log::CapturedContains("/components/0/targetTexture: no built-in resource \"Nowhere\""));
}

// Both requests must give one object. References that the resources keep for the two types must
// not count as outside users, or the texture would never be dropped.
TEST_F(ResourcesTest, AResourceAskedAsTwoTypesIsDroppedOnceNobodyHoldsIt) {
  Write("Resources/Target.rendertexture", R"({"width": 8, "height": 8})");
  std::weak_ptr<Texture> weak = Resources::Load<RenderTexture>("Target");
  // lock() makes a temporary owner that is gone by the next statement, so the test holds nothing
  // when the unload runs.
  ASSERT_EQ(Resources::Load<Texture>("Target"), weak.lock());
  Resources::UnloadUnusedAssets();
  EXPECT_TRUE(weak.expired());
}

}  // namespace
