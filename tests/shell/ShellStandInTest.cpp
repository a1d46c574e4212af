/*
 * Exercises shell screens and views on bare game objects: a component is added to a fresh object,
 * its entry method is called directly, and the effect is read from the settings, the player, a
 * callback or the object's own state. The fixture supplies the GameManager and a sound manager
 * with a music source, which the volume test needs to compare the stored volume with the applied
 * one. Time is stepped just for the teardowns, where destruction follows the call after a delay.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "foundation/GameManager.h"
#include "foundation/SoundManager.h"
#include "foundation/VyrSlider.h"
#include "shell/AchievementView.h"
#include "shell/FinalChapterViewControlller.h"
#include "shell/GuideViewController.h"
#include "shell/LoadingViewController.h"
#include "shell/PlayRecordViewController.h"
#include "shell/RebuildPlayerView.h"
#include "shell/SettingView.h"
#include "shell/SettingViewController.h"
#include "shell/ShareViewController.h"
#include "tests/model/ModelFixture.h"

using namespace Quillmere;

namespace {

class ShellStandInTest : public testing_support::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    engine::GameObject* root = Make("GameManager");
    root->AddComponent<GameManager>();
    sound = root->AddComponent<SoundManager>();
    sound->bgmAS = Make("Bgm", root)->AddComponent<engine::AudioSource>();
    // Instance() is first used here, after the component has been added. The link is set by hand
    // so that volume changes reach the audio source made above.
    GameManager::Instance()->soundManager = sound;
  }
  static GameSettings& settings() { return GameManager::Instance()->gameDataCenter->gameSettings(); }
  SoundManager* sound = nullptr;
};

TEST_F(ShellStandInTest, VolumeIsLimitedStoredAndAppliedAtOnce) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float slider;
    float stored;
    int sliderValue;
  };
  // Values below 0 become 0 and values above 1 become 1, while the slider shows the result on a
  // scale of 0 to 100, so 0.25 appears as 25. NaN has its own case because comparisons with it are
  // false, which lets it slip through a plain clamp.
  for (Case c : std::vector<Case>{{-0.5f, 0, 0}, {0.25f, 0.25f, 25}, {1, 1, 100}, {2.5f, 1, 100}, {nan, 0, 0}}) {
    SCOPED_TRACE(c.slider);
    auto* controller = Make("SettingCanvas")->AddComponent<SettingViewController>();
    controller->ChangeVolume(c.slider);
    EXPECT_EQ(settings().systemVolume, c.stored);
    EXPECT_EQ(sound->bgmAS->volume(), c.stored);
    EXPECT_TRUE(controller->settingChanged);

    engine::GameObject* viewObject = Make("SettingView");
    auto* view = viewObject->AddComponent<SettingView>();
    view->volumeControl = Make("Volume", viewObject)->AddComponent<VyrSlider>();
    GameSettings shown;
    // The view receives the raw number, not the one the controller has just stored, so it has to
    // limit the value by itself.
    shown.systemVolume = c.slider;
    // Starts outside the volume range, so a callback that did not run can't pass for a report.
    float reported = -1;
    view->SetUpSettingView(shown, [&](float v) { reported = v; });
    EXPECT_EQ(view->volumeControl->value(), c.sliderValue);
    ASSERT_TRUE(view->volumeControl->valueChangeCallBack);
    view->volumeControl->valueChangeCallBack(0.5f);
    EXPECT_EQ(reported, 0.5f);
  }
}

TEST_F(ShellStandInTest, AnEarnedTitlePaysItsGoldAtOnce) {
  MakePlayer()->totalGold = 40;
  // The last argument is the gold of the title: 40 held before plus 25 gives the 65 expected
  // below.
  LearnTitleQualification title(100, 0.8f, 10, "title", "need", 25);
  Make("AchievementView")->AddComponent<AchievementView>()->SetUpAchievementView(title);
  EXPECT_EQ(player_->totalGold, 65);
}

TEST_F(ShellStandInTest, TheRebuildIsLeftWithOneCallBack) {
  int calls = 0;
  Make("Rebuild")->AddComponent<RebuildPlayerView>()->SetUpRebuildPlayerView([&] { ++calls; });
  // The rebuild view calls back from within its setup, with no time stepped.
  EXPECT_EQ(calls, 1);
  Make("FinalChapterCanvas")->AddComponent<FinalChapterViewControlller>()->ShowQueryRebuildHUD([&] { ++calls; });
  EXPECT_EQ(calls, 1);  // only a confirmed query goes on to the rebuild
}

TEST_F(ShellStandInTest, ScreenTeardownsDestroyTheirCanvas) {
  struct Case {
    const char* name;
    std::function<ScreenController*(engine::GameObject*)> add;
    // These two flags tell what is left immediately after DestroyInstances: three screens disable
    // their canvas, the final chapter deactivates its object, and the settings and share screens
    // change neither.
    bool canvasEnabledAfter;
    bool objectActiveAfter;
  };
  std::vector<Case> cases = {
      {"GuideCanvas", [](engine::GameObject* g) { return g->AddComponent<GuideViewController>(); }, false, true},
      {"LoadingCanvas", [](engine::GameObject* g) { return g->AddComponent<LoadingViewController>(); }, false, true},
      {"PlayRecordCanvas", [](engine::GameObject* g) { return g->AddComponent<PlayRecordViewController>(); }, false, true},
      {"SettingCanvas", [](engine::GameObject* g) { return g->AddComponent<SettingViewController>(); }, true, true},
      {"ShareCanvas", [](engine::GameObject* g) { return g->AddComponent<ShareViewController>(); }, true, true},
      {"FinalChapterCanvas", [](engine::GameObject* g) { return g->AddComponent<FinalChapterViewControlller>(); }, true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* go = Make(c.name);
    auto* canvas = go->AddComponent<engine::Canvas>();
    // The handle turns false once the object is destroyed, which the raw pointer could not tell.
    engine::Handle<engine::GameObject> handle = go;
    c.add(go)->DestroyInstances();
    EXPECT_EQ(canvas->enabled(), c.canvasEnabledAfter);
    EXPECT_EQ(go->activeSelf(), c.objectActiveAfter);
    // The object must outlive the first 0.2 seconds and be gone after 0.4, which brackets the
    // delay of the destruction.
    StepSeconds(0.2);
    EXPECT_TRUE(handle);
    StepSeconds(0.2);
    EXPECT_FALSE(handle);
  }
}

}  // namespace
