/*
 * Checks what a button's click listeners do when the button is tapped through simulated touches,
 * and which switches stop a tap from reaching them. The fixture builds a button inside a panel on
 * a canvas, and listeners append letters to one string, so its content shows both which ran and in
 * what order.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/ui/UiTestScene.h"
#include "tests/harness/Touch.h"

using namespace engine;
using testing_support::TapUI;

namespace {

class ButtonTest : public testing_support::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* panel = MakeRect("Panel", canvas, {0, 0, 1080, 1920}, false);
    button = MakeRect("Button", panel, {100, 100, 200, 120})->AddComponent<Button>();
  }
  Button* button = nullptr;
  std::string calls;
};

TEST_F(ButtonTest, ListenersAddRemoveAndRemoveAll) {
  ListenerId a = button->onClick.AddListener([this] { calls += "a"; });
  button->onClick.AddListener([this] { calls += "b"; });
  EXPECT_EQ(button->onClick.AddListener(nullptr), 0);
  ASSERT_TRUE(TapUI("Canvas/Panel/Button"));
  EXPECT_EQ(calls, "ab");

  button->onClick.RemoveListener(a);
  button->onClick.RemoveListener(a);  // twice, and unknown ids, do nothing
  button->onClick.RemoveListener(99);
  TapUI("Canvas/Panel/Button");
  EXPECT_EQ(calls, "abb");

  button->onClick.RemoveAllListeners();
  TapUI("Canvas/Panel/Button");
  EXPECT_EQ(calls, "abb");
  EXPECT_EQ(button->onClick.listenerCount(), 0);
}

TEST_F(ButtonTest, ListenerRemovingOthersWhileRunning) {
  // Both ids live outside the first lambda, which captures them by reference and reads them only
  // when the tap runs it, after both are assigned.
  ListenerId second = 0;
  ListenerId first = button->onClick.AddListener([&] {
    calls += "1";
    button->onClick.RemoveListener(first);
    button->onClick.RemoveListener(second);
    button->onClick.AddListener([&] { calls += "3"; });
  });
  second = button->onClick.AddListener([&] { calls += "2"; });
  TapUI("Button");
  // The running listener takes out the second before its turn, and the one it adds waits for the
  // next tap, giving "13" in the end.
  EXPECT_EQ(calls, "1");
  TapUI("Button");
  EXPECT_EQ(calls, "13");
}

TEST_F(ButtonTest, ClickIgnoredWhenNotInteractableOrDisabled) {
  button->onClick.AddListener([this] { calls += "x"; });
  button->SetInteractable(false);
  TapUI("Button");
  button->SetInteractable(true);
  button->SetEnabled(false);
  TapUI("Button");
  EXPECT_EQ(calls, "");
  button->SetEnabled(true);
  CanvasGroup* group = button->gameObject()->parent()->AddComponent<CanvasGroup>();
  // The group sits on the panel, so a block on an ancestor must reach the button too.
  group->SetInteractable(false);
  TapUI("Button");
  EXPECT_EQ(calls, "");
  group->SetInteractable(true);
  TapUI("Button");
  EXPECT_EQ(calls, "x");
}

TEST_F(ButtonTest, CopiesStartWithoutListeners) {
  button->onClick.AddListener([this] { calls += "x"; });
  // The listener's lambda is bound to this test, so a copy must not inherit it.
  GameObject* copy = Instantiate(button->gameObject(), button->gameObject()->parent());
  EXPECT_EQ(copy->GetComponent<Button>()->onClick.listenerCount(), 0);
}

}  // namespace
