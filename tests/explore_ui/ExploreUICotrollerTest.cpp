/*
 * Checks that panels opened through ExploreUICotroller report to the right listener, that openers
 * cope with missing panels, and that teardown shows the mask before the canvas goes. The fixture
 * assembles the component and its panels by hand, and every callback appends to one list, so a
 * test sees which callbacks ran and in what order. Answers come from WordPanelScript and have to
 * be queued before a panel is opened.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "explore_ui/ExploreUICotroller.h"
#include "tests/game_harness/GameHarness.h"
#include "words/KeyDoorOperatorView.h"
#include "words/PuzzleView.h"
#include "words/WordHUD.h"
#include "words/WordPanelScript.h"

using namespace Quillmere;

namespace {

class ExploreUICotrollerTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::GameObject* canvas = Make("ExploreCanvas");
    hud = canvas->AddComponent<ExploreUICotroller>();
    hud->wordHUD = Make("WordHUD", canvas)->AddComponent<WordHUD>();
    hud->puzzleView = Make("PuzzleView", canvas)->AddComponent<PuzzleView>();
    hud->keyDoorOperatorView = Make("KeyDoorOperatorView", canvas)->AddComponent<KeyDoorOperatorView>();
    // These three callbacks serve every word HUD opening, while the riddle and the key door
    // receive theirs with each opening call.
    hud->wordHUD->InitWordHUD(
        true, [this](const VyrWord& w) { events.push_back("quit:" + w.spell); },
        [this](bool right) { events.push_back(right ? "chose:right" : "chose:wrong"); },
        [this](bool done) { events.push_back(done ? "filled" : "not-filled"); });
  }
  static VyrWord Word(const std::string& spell) {
    VyrWord w;
    w.spell = spell;
    // The added 1 keeps ids in 1 to 100000, so no word gets id 0.
    w.wordId = static_cast<int>(std::hash<std::string>{}(spell) % 100000) + 1;
    return w;
  }
  // The text is captured by value because the callback runs after this call has returned.
  CallBack Note(std::string what) {
    return [this, what] { events.push_back(what); };
  }

  ExploreUICotroller* hud = nullptr;
  std::vector<std::string> events;
};

TEST_F(ExploreUICotrollerTest, EachPanelReportsOnceToTheCallerWaitingForIt) {
  struct Case {
    const char* name;
    std::function<void()> open;
    std::vector<std::string> expected;
  };
  std::vector<Case> cases = {
      {"meaning choice",
       [&] { hud->SetUpWordHUD({Word("ant"), Word("bee"), Word("cat")}, std::nullopt); },
       {"quit:ant", "chose:right"}},
      {"meaning choice with too few words", [&] { hud->SetUpWordHUD({Word("ant"), Word("bee")}, "x"); }, {}},
      {"letter filling", [&] { hud->SetUpWordHUD(Word("door")); }, {"quit:door", "filled"}},
      {"riddle", [&] { hud->SetUpPuzzleView(Note("right"), Note("wrong")); }, {"right"}},
      {"key door", [&] { hud->SetUpUnlockDoorView({}, Word("key"), Note("unlocked"), Note("failed")); }, {"unlocked"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    // The word panels answer a queued answer at once.
    WordPanelScript::Clear();
    // A case that opens nothing, like the one with two words, can leave its answer queued;
    // clearing first keeps it from reaching the next case.
    WordPanelScript::Push(true);
    c.open();
    // Comparing the whole list also catches a second report or one sent to the wrong callback.
    EXPECT_EQ(events, c.expected);
  }
}

TEST_F(ExploreUICotrollerTest, OpenersWithoutTheirPanelDoNothing) {
  hud->wordHUD = nullptr;
  hud->puzzleView = nullptr;
  hud->keyDoorOperatorView = nullptr;
  hud->SetUpWordHUD(Word("door"));
  hud->SetUpPuzzleView(Note("right"), Note("wrong"));
  hud->SetUpUnlockDoorView({}, Word("key"), Note("unlocked"), Note("failed"));
  // The fixture sets no transitionMask, so this opener lacks its object as well.
  hud->DisplayTransitionMaskAnim(nullptr);
  EXPECT_TRUE(events.empty());
}

TEST_F(ExploreUICotrollerTest, TeardownCoversTheScreenAndDestroysTheCanvasLater) {
  engine::GameObject* mask = Make("TransitionMask", hud->gameObject());
  mask->SetActive(false);
  hud->transitionMask = mask->AddComponent<engine::Image>();
  // A handle turns false once its object is destroyed, so it can still be tested when a plain
  // pointer would dangle.
  engine::Handle<engine::GameObject> canvas = hud->gameObject();
  hud->DestroyInstances();
  EXPECT_TRUE(mask->activeSelf());
  // The canvas is still there after 0.2 seconds and gone by 0.4, so the destruction falls in
  // between.
  StepSeconds(0.2);
  EXPECT_TRUE(canvas);
  StepSeconds(0.2);
  EXPECT_FALSE(canvas);
}

}  // namespace
