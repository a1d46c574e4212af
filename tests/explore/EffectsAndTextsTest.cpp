/*
 * Checks the two kinds of short-lived visuals on an explore floor: armature effects and floating
 * texts. Both are played, run for a while and then go back to a pool, so the tests step simulated
 * time and look at which parent an object hangs under. The effect tests use the pool of the
 * floor's generator, while the text tests build their own pool, model and container and hand them
 * to the manager before adding texts.
 */
#include "engine/anim/ArmatureData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "explore/EffectAnim.h"
#include "explore/ExploreTextManager.h"
#include "foundation/InstancePool.h"
#include "foundation/MyResourceManager.h"
#include "tests/explore/FloorFixture.h"

using namespace Quillmere;

namespace testing_support {
namespace {

class EffectsAndTextsTest : public FloorTest {
 protected:
  void SetUp() override {
    FloorTest::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
    // floor being there.
    ASSERT_NE(Enter(0, 3), nullptr);
    agentEffects = engine::Engine::Current()->scene().CreateGameObject("Effects")->transform();
  }
  // An effect of the effects package, as the fight code gets it from the builder's pool.
  EffectAnim* Effect(const std::string& name) {
    engine::GameObject* go = engine::Engine::Current()->scene().CreateGameObject(name, agentEffects->gameObject());
    auto* armature = go->AddComponent<engine::Armature>();
    armature->armatureData =
        MyResourceManager::Instance()->LoadAssets<engine::ArmatureData>(CommonData::allEffectsBundleName, name + "_armature")[0];
    auto* effect = go->AddComponent<EffectAnim>();
    effect->effectName = name;
    effect->effectCom = armature;
    return effect;
  }
  // Both conditions count: an effect merely hidden, or moved to the pool while still active, is
  // not back in it.
  bool Pooled(EffectAnim* e) { return !e->gameObject()->activeSelf() && e->transform()->parent() == Gen()->effectAnimPool->transform(); }
  engine::Transform* agentEffects = nullptr;
};

TEST_F(EffectsAndTextsTest, EffectsEndByCountOrDurationOrLoopUntilPooled) {
  // Shared by the first two effects, so the second one's end raises it from 1 to 2.
  int ended = 0;
  EffectAnim* twice = Effect(CommonData::levelUpEffectName);
  ASSERT_TRUE(twice->effectCom && twice->effectCom->armatureData);
  // The last two arguments are a play count and a duration. Here the count of 2 ends the effect
  // and the duration is 0.
  twice->PlayAnim(CommonData::regularEffectAnimName, [&] { ++ended; }, 2, 0);
  EXPECT_TRUE(StepUntil([&] { return ended == 1; }, 5));
  EXPECT_EQ(twice->effectCom->playCount(), 2);
  EXPECT_TRUE(Pooled(twice));

  EffectAnim* timed = Effect(CommonData::poisonedEffectName);
  timed->PlayAnim(CommonData::regularEffectAnimName, [&] { ++ended; }, 0, 3);
  // A count of 0 with a duration of 3 ends by time: not yet at 2.9 s, done at 3.1 s.
  StepSeconds(2.9);
  EXPECT_EQ(ended, 1);
  StepSeconds(0.2);
  EXPECT_EQ(ended, 2);
  EXPECT_TRUE(Pooled(timed));

  EffectAnim* loop = Effect(CommonData::frozenEffectName);
  // With count and duration both 0 nothing ends the effect, so it is still active after 10 s.
  loop->PlayAnim(CommonData::regularEffectAnimName, nullptr, 0, 0);
  StepSeconds(10);
  EXPECT_TRUE(loop->gameObject()->activeSelf());
  EXPECT_EQ(Gen()->GetEffectAnim(CommonData::frozenEffectName, agentEffects), loop) << "the same loop, not a second";
  EXPECT_EQ(Gen()->GetEffectAnim("no_such_effect", agentEffects), nullptr);
}

class FloatingTextTest : public FloorTest {
 protected:
  void SetUp() override {
    FloorTest::SetUp();
    auto& scene = engine::Engine::Current()->scene();
    engine::GameObject* model = scene.CreateGameObject("TextModel");
    model->AddComponent<engine::Text>();
    scene.CreateGameObject("Under", model)->AddComponent<engine::Image>();
    // The model is only a template, so it is kept inactive and out of the container that Shown
    // counts.
    model->SetActive(false);
    pool = scene.CreateGameObject("TextPool")->AddComponent<InstancePool>();
    container = scene.CreateGameObject("Texts")->transform();
    manager = scene.CreateGameObject("Status")->AddComponent<ExploreTextManager>();
    manager->InitExploreTextManager(pool, model, container);
  }
  // Texts on show are children of the container and pooled ones are children of the pool, so the
  // two child counts tell where the texts are.
  int Shown() { return container->gameObject()->childCount(); }
  InstancePool* pool = nullptr;
  engine::Transform* container = nullptr;
  ExploreTextManager* manager = nullptr;
};

TEST_F(FloatingTextTest, QueuedTextsAppearOneIntervalApartAndGoBackToThePool) {
  for (int i = 0; i < 3; ++i) manager->AddHurtText(ExploreText(std::to_string(i), MyTowards::Left, {0, 0, 0}));
  const double dt = 0.01;
  std::vector<double> appeared;
  double t = 0;
  while (appeared.size() < 3 && t < 2) {
    Step(dt);
    t += dt;
    // Notes at most one text per step. Two texts appearing together would be noted 0.01 s apart
    // and fail the interval checks of about 0.1 s.
    if (Shown() > static_cast<int>(appeared.size())) appeared.push_back(t);
  }
  ASSERT_EQ(appeared.size(), 3u);
  EXPECT_NEAR(appeared[0], 0.1, 0.025);
  EXPECT_NEAR(appeared[1] - appeared[0], 0.1, 0.025);
  EXPECT_NEAR(appeared[2] - appeared[1], 0.1, 0.025);
  // A left text starts 50 left of and 50 above its anchor and lands further left.
  engine::GameObject* first = container->gameObject()->GetChild(0);
  EXPECT_LT(first->transform()->localPosition().x, -50);
  StepSeconds(1);
  EXPECT_EQ(Shown(), 0);
  // Three pooled objects for three texts: none was lost or destroyed.
  EXPECT_EQ(pool->transform()->gameObject()->childCount(), 3);

  manager->AddTintText(ExploreText("<color=green><size=55>12</size></color>", MyTowards::Left, {0, 0, 0}));
  StepSeconds(0.32);
  ASSERT_EQ(Shown(), 1);
  engine::GameObject* tint = container->gameObject()->GetChild(0);
  // The manager wraps the tint text in an outer size of 35, which applies wherever the text sets
  // no size itself; the 12 keeps its 55.
  EXPECT_EQ(tint->GetComponent<engine::Text>()->text(), "<size=35><color=green><size=55>12</size></color></size>");
  EXPECT_EQ(tint->transform()->localPosition().y, 260);
}

TEST_F(FloatingTextTest, ClearingReturnsEveryTextOnceAndStopsItsTweens) {
  // Plays directly instead of queueing, so all five are on show without a step.
  for (int i = 0; i < 5; ++i) manager->PlayHurtTextAnim(ExploreText(std::to_string(i), MyTowards::Right, {0, 0, 0}));
  ASSERT_EQ(Shown(), 5);
  StepSeconds(0.2);  // mid-jump
  manager->AllExploreTextClearAndIntoPool();
  EXPECT_EQ(Shown(), 0);
  EXPECT_EQ(pool->transform()->gameObject()->childCount(), 5);
  // A pooled text serves again at once; a jump left running would move it and pool it early.
  manager->PlayTintTextAnim(ExploreText("x", MyTowards::Left, {0, 0, 0}));
  StepSeconds(0.15);
  ASSERT_EQ(Shown(), 1);
  // Compared exactly, so even a small push from an old jump would fail.
  EXPECT_EQ(container->gameObject()->GetChild(0)->transform()->localPosition(), (engine::Vector3{0, 260, 0}));
  StepSeconds(0.5);
  EXPECT_EQ(Shown(), 0);
  // Still five: the text was taken from the pool, not newly created, and came back once.
  EXPECT_EQ(pool->transform()->gameObject()->childCount(), 5);
}

}  // namespace
}  // namespace testing_support
