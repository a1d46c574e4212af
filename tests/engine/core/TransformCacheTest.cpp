/*
 * Tests cached world positions, rotations, scales and rects by changing a random tree and
 * comparing it with a new copy that has no cached values yet. Reads are mixed in between the
 * changes, so that some values are cached and others stale when the next change comes. After every
 * tenth change the whole tree is compared node by node.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

class TransformCacheTest : public testing_support::EngineTest {};

// World values and rects read through the cache after random moves of parents and
// children equal those of a fresh copy, which computes everything anew.
TEST_F(TransformCacheTest, CachedValuesMatchAFreshComputationAfterRandomMoves) {
  std::mt19937 rng(11);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };

  GameObject* root = Make("Root");
  std::vector<GameObject*> nodes{root};
  for (int i = 1; i < 24; ++i) {
    // The parent is one of the i nodes made so far, so all 24 nodes hang together under the root.
    GameObject* go = Make("N" + std::to_string(i), nodes[pick(i)]);
    // Every third node keeps its plain transform, so rect and plain nodes end up nested in each
    // other.
    if (i % 3 != 0) go->AddComponent<RectTransform>();
    nodes.push_back(go);
  }
  auto expectFreshCopyAgrees = [&] {
    GameObject* copy = Instantiate(root);
    ASSERT_NE(copy, nullptr);
    // The list grows while the loop walks it, which visits the tree level by level. `a` and `b`
    // are copies of the entry, because emplace_back may move the storage.
    std::vector<std::pair<GameObject*, GameObject*>> pairs{{root, copy}};
    for (size_t i = 0; i < pairs.size(); ++i) {
      auto [a, b] = pairs[i];
      SCOPED_TRACE(a->name());
      ASSERT_EQ(a->childCount(), b->childCount());
      EXPECT_EQ(a->transform()->position(), b->transform()->position());
      EXPECT_EQ(a->transform()->rotation(), b->transform()->rotation());
      EXPECT_EQ(a->transform()->lossyScale(), b->transform()->lossyScale());
      if (auto* ra = dynamic_cast<RectTransform*>(a->transform())) {
        // The cast relies on the copy having the same kind of transform as its source.
        EXPECT_EQ(ra->worldRect(), static_cast<RectTransform*>(b->transform())->worldRect());
      }
      for (int c = 0; c < a->childCount(); ++c) pairs.emplace_back(a->GetChild(c), b->GetChild(c));
    }
    // The copy has to be gone before the changes go on, or copies would pile up in the scene.
    Destroy(copy);
    Step();
  };
  for (int step = 0; step < 400; ++step) {
    GameObject* go = nodes[pick(static_cast<int>(nodes.size()))];
    Transform* t = go->transform();
    auto* rt = dynamic_cast<RectTransform*>(t);
    switch (pick(7)) {
      case 0: t->SetLocalPosition({real(-5, 5), real(-5, 5), real(-1, 1)}); break;
      case 1: t->SetLocalRotation(real(-180, 180)); break;
      case 2: t->SetLocalScale({real(0.5f, 2), real(0.5f, 2), 1}); break;
      case 3:
        // The root stays where it is, since the comparison copies the tree from there. The flag
        // lets some moves keep world placement and others not.
        if (go != root) go->SetParent(nodes[pick(static_cast<int>(nodes.size()))], pick(2) == 0);
        break;
      case 4:
        if (rt) {
          // Minimum and maximum are drawn from either side of 0.5, so the anchors never cross.
          rt->SetAnchorMin({real(0, 0.5f), real(0, 0.5f)});
          rt->SetAnchorMax({real(0.5f, 1), real(0.5f, 1)});
        }
        break;
      case 5:
        if (rt) rt->SetSizeDelta({real(10, 200), real(10, 200)});
        break;
      default:
        if (rt) rt->SetPivot({real(0, 1), real(0, 1)});
        break;
    }
    // Reading refreshes parts of the cache between changes.
    for (int r = 0; r < 3; ++r) (void)nodes[pick(static_cast<int>(nodes.size()))]->transform()->position();
    if (step % 10 == 9) {
      SCOPED_TRACE(step);
      expectFreshCopyAgrees();
      if (HasFailure()) return;
    }
  }

}

}  // namespace
