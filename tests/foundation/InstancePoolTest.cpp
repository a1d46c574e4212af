/*
 * Checks the life of pooled objects: made from a template, handed back, reset, handed out again
 * and finally destroyed, plus the path lookup of TransformManager. The fixture's pool parents what
 * it holds under its own object, so child counts and parents show what is pooled. Templates sit
 * under Models and live instances under Holder.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/InstancePool.h"
#include "foundation/TransformManager.h"
#include "tests/game_harness/GameHarness.h"

using namespace Quillmere;

namespace {

class Marker : public engine::Component {
  ENGINE_COMPONENT(Marker)
};

class InstancePoolTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    pool = Make("Pool")->AddComponent<InstancePool>();
    models = Make("Models");
    tile = Make("Tile", models);
    tile->AddComponent<Marker>();
    // Switches off the parent and not the tile, whose own active flag stays on while it is hidden
    // with Models.
    models->SetActive(false);
    holder = Make("Holder");
  }
  InstancePool* pool = nullptr;
  engine::GameObject* models = nullptr;
  engine::GameObject* tile = nullptr;
  engine::GameObject* holder = nullptr;
};

TEST_F(InstancePoolTest, HandsOutFirstInFirstOutAndResetsWhatComesBack) {
  Marker* fresh = pool->GetInstance<Marker>(tile, holder->transform());
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->gameObject()->name(), "Tile");
  EXPECT_TRUE(fresh->gameObject()->activeSelf());
  EXPECT_EQ(fresh->gameObject()->parent(), holder);

  Marker* second = pool->GetInstance<Marker>(tile, holder->transform());
  // Rotation, scale and position are all moved off their defaults so that a reset can be seen;
  // position is checked inside the pool, the other two after the object comes out again.
  second->transform()->SetLocalRotation(30);
  second->transform()->SetLocalScale({2, 2, 2});
  second->transform()->SetLocalPosition({5, 5, 0});
  pool->AddInstanceToPool(fresh->gameObject());
  pool->AddInstanceToPool(second->gameObject());
  EXPECT_FALSE(second->gameObject()->activeSelf());
  EXPECT_EQ(second->gameObject()->parent(), pool->gameObject());
  EXPECT_EQ(second->transform()->localPosition(), (engine::Vector3{0, 0, 0}));

  // The first one returned comes out first; a stack would hand out second here.
  EXPECT_EQ(pool->GetInstance<Marker>(tile, holder->transform()), fresh);
  Marker* again = pool->GetInstance<Marker>(tile, holder->transform());
  EXPECT_EQ(again, second);
  EXPECT_EQ(again->transform()->localRotation(), 0.f);
  EXPECT_EQ(again->transform()->localScale(), (engine::Vector3{1, 1, 1}));
}

TEST_F(InstancePoolTest, ByNameAndMissingComponents) {
  engine::GameObject* door = Make("Door", models);
  pool->AddInstanceToPool(pool->GetInstanceWithName<engine::Transform>("Door", door, holder->transform())->gameObject());
  // Without a template there is nothing to copy, so a name that is not pooled gives null. The
  // count below shows that the waiting Door was left alone.
  EXPECT_EQ(pool->GetInstanceWithName<Marker>("Tile"), nullptr);
  EXPECT_EQ(pool->gameObject()->childCount(), 1);
  engine::Transform* found = pool->GetInstanceWithName<engine::Transform>("Door");
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(found->gameObject()->activeSelf());

  // Door carries no Marker, so the request ends in null and a log line even though a template was
  // given.
  EXPECT_EQ(pool->GetInstance<Marker>(door, holder->transform()), nullptr);
  EXPECT_TRUE(engine::Log::CapturedContains("获取游戏组件失败"));
}

TEST_F(InstancePoolTest, ClearingEmptiesAtOnceAndDestroysLater) {
  engine::Handle<Marker> a = pool->GetInstance<Marker>(tile, holder->transform());
  pool->AddInstanceToPool(a->gameObject());
  pool->ClearInstancePool();
  // The pool is empty at once, while the object itself lives on past 0.2 seconds and is gone by
  // 0.4. A pointer to it may still look valid in that time.
  EXPECT_EQ(pool->gameObject()->childCount(), 0);
  StepSeconds(0.2);
  EXPECT_TRUE(a);
  StepSeconds(0.2);
  EXPECT_FALSE(a);
}

TEST_F(InstancePoolTest, PathLookupCreatesMissingLevelsOnce) {
  Make("AllSkills");
  engine::Transform* leaf = TransformManager::FindOrCreateTransform("AllSkills/Fire/Big");
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->gameObject()->name(), "Big");
  EXPECT_EQ(leaf->parent()->gameObject()->name(), "Fire");
  EXPECT_EQ(leaf->parent()->parent()->gameObject()->name(), "AllSkills");
  // Asking again returns the same leaf, so the levels created the first time are reused.
  EXPECT_EQ(TransformManager::FindOrCreateTransform("AllSkills/Fire/Big"), leaf);
  EXPECT_EQ(scene().roots().size(), 4u);  // Pool, Models, Holder, AllSkills: nothing new

  // An inactive object is not found by path, although it still exists.
  holder->SetActive(false);
  EXPECT_EQ(TransformManager::FindTransform("Holder"), nullptr);
}

}  // namespace
