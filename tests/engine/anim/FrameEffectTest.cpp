/*
 * Checks which frame a FrameEffect shows as time passes, and what it does at the end of a run. The
 * fixture puts the effect beside a SpriteRenderer, and the tests step the engine and compare the
 * effect's frame with the sprite the renderer holds.
 */
#include <gtest/gtest.h>

#include "engine/anim/FrameEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

class FrameEffectTest : public testing_support::EngineTest {
 protected:
  // Three frames at 4 per second last 0.25 s each, so a run takes 0.75 s. Each call replaces
  // renderer, which therefore belongs to the newest effect only.
  FrameEffect* MakeEffect(bool loop, bool destroyOnFinish) {
    GameObject* go = Make("Sparkle");
    renderer = go->AddComponent<SpriteRenderer>();
    auto* fx = go->AddComponent<FrameEffect>();
    for (int i = 0; i < 3; ++i) fx->frames.push_back(std::make_shared<Sprite>());
    fx->frameRate = 4;
    fx->loop = loop;
    fx->destroyOnFinish = destroyOnFinish;
    fx->Play();
    return fx;
  }
  SpriteRenderer* renderer = nullptr;
};

TEST_F(FrameEffectTest, ShowsFramesAtItsRateOnceOrLooping) {
  struct Case {
    bool loop;
    double seconds;
    int frame;
    bool playing;
  };
  // At 0.625 s the third frame, index 2, is showing. A single run then stays on it and stops. A
  // looping one is back at frame 0 at 0.75 s and shows frame 2 again at 1.25 s.
  const std::vector<Case> cases = {
      {false, 0.125, 0, true}, {false, 0.25, 1, true}, {false, 0.625, 2, true},
      {false, 2, 2, false},    {true, 0.75, 0, true},  {true, 1.25, 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.loop) + " " + std::to_string(c.seconds));
    FrameEffect* fx = MakeEffect(c.loop, false);
    StepSeconds(c.seconds, 0.125);
    EXPECT_EQ(fx->currentFrame(), c.frame);
    EXPECT_EQ(fx->isPlaying(), c.playing);
    EXPECT_EQ(renderer->sprite, fx->frames[static_cast<size_t>(c.frame)]);
  }
}

TEST_F(FrameEffectTest, DestroysItsObjectWhenASingleRunEnds) {
  FrameEffect* fx = MakeEffect(false, true);
  // The handle turns false once the object is gone, so it can be asked after the effect pointer is
  // no longer usable. The object must live at 0.5 s and be gone by 1 s, past the 0.75 s run.
  Handle<GameObject> object(fx->gameObject());
  StepSeconds(0.5, 0.125);
  EXPECT_TRUE(object);
  StepSeconds(0.5, 0.125);
  EXPECT_FALSE(object);
}

}  // namespace
