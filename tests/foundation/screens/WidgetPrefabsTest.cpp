/*
 * Loads the widget layouts through the game's resource manager and drives each one far enough to
 * show that its component references are wired. The fixture first copies the layouts and the map
 * icons into the bundle root and writes a manifest, so that has to be done before a layout is
 * requested. One test then goes through the widgets in turn and ends by checking the captured log
 * for errors.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/MyResourceManager.h"
#include "foundation/SaveDataHintView.h"
#include "foundation/TintHUD.h"
#include "foundation/VyrFillBar.h"
#include "foundation/VyrSlider.h"
#include "tests/foundation/screens/ScreenFixture.h"

using namespace Quillmere;
using testing_support::ScreenTest;

namespace {

namespace fs = std::filesystem;

// The widget layouts authored under content/, read as the game reads them.
class WidgetPrefabsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    fs::path source = fs::path(QUILLMERE_CONTENT_DIR) / "AssetBundle/ui/widgets";
    fs::create_directories(bundleRoot() + "/ui");
    fs::copy(source, bundleRoot() + "/ui/widgets", fs::copy_options::recursive);
    // The gold line's picture comes from the built map icons.
    fs::create_directories(bundleRoot() + "/explore");
    fs::copy(std::string(QUILLMERE_DATA_DIR) + "/AssetBundle/explore/mapicons", bundleRoot() + "/explore/mapicons",
             fs::copy_options::recursive);
    WriteManifest({{"ui/widgets", {"explore/mapicons"}}, {"explore/mapicons", {}}});
  }
  engine::GameObject* Make(const std::string& prefabName) {
    auto prefab = MyResourceManager::Instance()->LoadAssets<engine::Prefab>("ui/widgets", prefabName)[0];
    return prefab ? engine::Instantiate(prefab->root(), nullptr) : nullptr;
  }
  // Stops at the first captured error and reports its message as a test failure, so the output
  // names the cause and not just a false result.
  static bool NoErrors() {
    for (const auto& e : engine::Log::Captured())
      if (e.level == engine::LogLevel::Error) {
        ADD_FAILURE() << e.message;
        return false;
      }
    return true;
  }
};

TEST_F(WidgetPrefabsTest, EveryWidgetLayoutLoadsWiredToItsParts) {
  EXPECT_EQ(MyResourceManager::Instance()->LoadAssets<engine::Prefab>("ui/widgets").size(), 4u);

  auto* bar = Make("VyrFillBar")->GetComponent<VyrFillBar>();
  ASSERT_NE(bar, nullptr);
  bar->InitVyrFillBar(100, 40);
  EXPECT_EQ(bar->fillText->text(), "40 / 100");
  EXPECT_FLOAT_EQ(bar->fillImage->fillAmount(), 0.4f);

  auto* slider = Make("VyrSlider")->GetComponent<VyrSlider>();
  ASSERT_NE(slider, nullptr);
  ASSERT_TRUE(slider->handler && slider->slider && slider->fillBar);
  // No maximum is set in this test, so the 100 has to be in place as soon as the layout is
  // instantiated.
  EXPECT_EQ(slider->fillBar->maxValue(), 100);
  slider->SetValue(50);
  // Same geometry as in SliderTest: on a track 800 wide, value 50 of 100 puts the handle at 0.5 *
  // 800 = 400.
  EXPECT_FLOAT_EQ(slider->handler->localPosition().x, 400);

  engine::GameObject* tintObject = Make("TintHUD");
  auto* tint = tintObject->GetComponent<TintHUD>();
  ASSERT_NE(tint, nullptr);
  tint->SetUpSingleTextTintHUD("金币不足");
  ASSERT_EQ(tint->singleTextTints.size(), 1u);
  EXPECT_EQ(tint->singleTextTints[0]->gameObject()->parent(), tint->tintTextContainer->gameObject());
  tint->SetUpGoldTintHUD(8);
  EXPECT_TRUE(tint->goldIcon->enabled());
  // The gold line shows the game's gold picture, not a bare gold square.
  ASSERT_TRUE(tint->goldIcon->sprite());
  EXPECT_TRUE(tint->goldIcon->sprite()->IsValid());
  // White leaves the picture's own colours untinted.
  EXPECT_EQ(tint->goldIcon->color(), engine::Color::white());

  auto* hint = Make("SaveDataHintView")->GetComponent<SaveDataHintView>();
  ASSERT_NE(hint, nullptr);
  int saved = 0;
  hint->SetUpSaveDataHintView([&] { ++saved; }, nullptr);
  EXPECT_FLOAT_EQ(hint->contentContainer->localScale().x, 0.2f);
  // Longer than the 0.2 s zoom-in, after which the save callback runs.
  StepSeconds(0.3);
  EXPECT_EQ(saved, 1);
  EXPECT_TRUE(NoErrors());
}

}  // namespace
