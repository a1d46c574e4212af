/*
 * Runs one engine frame in which many phases leave a mark, and checks the order of the marks. A
 * recorder component, a renderer, a routine, a tween and an armature listener all append words to
 * one shared journal, so its lines form the frame's timeline. The sources must be in place before
 * the single Step, and the journal is cleared first because it outlives a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/EventHandlers.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

// Writes one line per phase it takes part in.
class Recorder : public Component, public IPointerDownHandler {
  ENGINE_COMPONENT(Recorder)
 public:
  // The flag lets a recorder write `update` once, however often it is called; the trigger flag
  // below works the same way.
  void Update() override {
    if (!updated_) journal.push_back("update");
    updated_ = true;
  }
  void OnPointerDown(PointerEventData&) override { journal.push_back("input"); }
  void OnTriggerEnter2D(Collider2D*) override {
    if (!entered_) journal.push_back("trigger");
    entered_ = true;
  }
  void OnDestroy() override { journal.push_back("destroy"); }

 private:
  bool updated_ = false;
  bool entered_ = false;
};

class RecordingRenderer : public Renderer {
 public:
  void DrawFrame(const FrameDrawList&) override { journal.push_back("render"); }
  bool ReadPixels(int, int, CapturedImage&) override { return false; }
};

// One routine marks two places: it resumes after NextFrame, and again once WaitForEndOfFrame lets
// it go.
Routine Phases() {
  co_await NextFrame{};
  journal.push_back("routine");
  co_await WaitForEndOfFrame{};
  journal.push_back("end of frame");
}

class FrameOrderTest : public testing_support::UiTest {};

TEST_F(FrameOrderTest, OneFrameRunsEveryPhaseInItsPlace) {
  journal.clear();
  engine().render().SetRenderer(std::make_unique<RecordingRenderer>());

  GameObject* button = MakeRect("Button", MakeCanvas("Canvas"), {0, 0, 100, 100});
  Recorder* recorder = button->AddComponent<Recorder>();
  button->AddComponent<BoxCollider2D>()->isTrigger = true;
  GameObject* other = Make("Other");
  // Both triggers share one position and so overlap; of the two objects, only the button has a
  // recorder to note the contact.
  other->transform()->SetPosition(button->transform()->position());
  other->AddComponent<BoxCollider2D>()->isTrigger = true;

  std::string errors;
  auto data = ArmatureData::FromJson(
      nlohmann::ordered_json::parse(R"({"animations":{"a":{"duration":1,"events":[{"name":"e","time":0}]}}})"), "a.json",
      &errors);
  Armature* armature = Make("Armature")->AddComponent<Armature>();
  armature->armatureData = data;
  armature->AddEventListener(ArmatureEvent::kFrameEvent, [](const ArmatureEvent&) { journal.push_back("armature"); });
  armature->Play("a", 1);

  float value = 0;
  // A duration of 0 lets the tween complete within the one frame stepped.
  DoFloat(recorder, [&] { return value; }, [&](float v) { value = v; }, 1, 0)->OnComplete([] { journal.push_back("tween"); });
  StartRoutine(recorder, Phases());
  GameObject* doomed = Make("Doomed");
  doomed->AddComponent<Recorder>();
  // Marked before the step, it still takes part in the frame's update and goes in the destroy
  // phase.
  scene().Destroy(doomed);

  engine().input().PushPointer(true, {50, 50});
  Step();

  // The doomed recorder updates too: a phase written twice in a row counts once.
  std::vector<std::string> order;
  // `update, update` folds to one entry, but `update, routine, update` would keep all three and
  // fail the comparison.
  for (const auto& line : journal)
    if (order.empty() || order.back() != line) order.push_back(line);
  EXPECT_EQ(order, (std::vector<std::string>{"input", "update", "routine", "tween", "armature", "trigger", "destroy",
                                             "render", "end of frame"}));
}

}  // namespace
