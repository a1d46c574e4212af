#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "tests/engine/assets/AssetFixture.h"

using namespace engine;

namespace {

// Stands in for a sound clip loaded by a registered extension.
class FakeClip : public Asset {
 public:
  std::string file;
};

class ResourcesTest : public testing_support::AssetTest {};

// A mono 16-bit WAV file of the given sample frames at 8000 Hz.
std::string Wav(int frames) {
  auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  uint32_t data = static_cast<uint32_t>(frames) * 2;
  return "RIFF" + u32(36 + data) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(8000) + u32(16000) + u16(2) +
         u16(16) + "data" + u32(data) + std::string(data, '\0');
}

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
  engine().resources().RegisterExtension("ogg", [](const std::string& file, const std::type_info&) {
    auto clip = std::make_shared<FakeClip>();
    clip->file = file;
    return clip;
  });

  auto texture = Resources::Load<Texture>("MiniMapTexture");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width, 3);
  EXPECT_EQ(texture->pixels[1], 0x20);
  EXPECT_EQ(texture->name(), "MiniMapTexture");
  EXPECT_EQ(Resources::Load<Texture>("MiniMapTexture"), texture) << "cached";
  auto sprite = Resources::Load<Sprite>("MiniMapTexture");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->rect, (Rect{0, 0, 3, 2}));

  EXPECT_EQ(Resources::Load<TextAsset>("Texts/tips")->text, "tip");
  auto clip = Resources::Load<FakeClip>("Audio/BGM/home");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "home");
  EXPECT_NE(clip->file.find("Resources/Audio/BGM/home.ogg"), std::string::npos);

  auto texts = Resources::LoadAll<TextAsset>("Texts");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->text, R"({"a": 1})");
  EXPECT_EQ(texts[1]->text, "tip");
  EXPECT_EQ(Resources::LoadAll<Texture>("").size(), 1u);
}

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
    Log::ClearCaptured();
    EXPECT_EQ(Resources::Load<TextAsset>(c.path), nullptr);
    EXPECT_TRUE(Log::CapturedContains(c.logged));
  }
}

TEST_F(ResourcesTest, UnloadUnusedAssetsDropsOnlyUnheldResources) {
  Write("Resources/a.txt", "a");
  Write("Resources/b.txt", "b");
  auto held = Resources::Load<TextAsset>("a");
  std::weak_ptr<TextAsset> unheld = Resources::Load<TextAsset>("b");
  ASSERT_FALSE(unheld.expired()) << "the cache holds it";
  Resources::UnloadUnusedAssets();
  EXPECT_TRUE(unheld.expired());
  EXPECT_EQ(Resources::Load<TextAsset>("a"), held);
  EXPECT_EQ(Resources::Load<TextAsset>("b")->text, "b");
}

}  // namespace
