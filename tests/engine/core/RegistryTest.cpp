/*
 * Checks the scene's per-kind component registries and the main camera against a slow full scan
 * while a random sequence of changes runs. Each step picks one change, such as adding, toggling,
 * moving, tagging or destroying, and then compares both views. Objects are tracked by handle,
 * because a change may remove some of them together with their parent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

class RegistryTest : public testing_support::EngineTest {};

// The registries hold exactly the active and enabled components of their kind, and the
// main camera is the first such camera tagged so, after any mix of scene changes.
TEST_F(RegistryTest, RegistriesAgreeWithAFullScanAfterRandomChanges) {
  // The fixed seed gives the same sequence in each run, so a failing step number can be
  // reproduced.
  std::mt19937 rng(7);
  auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
  const std::vector<std::function<Component*(GameObject*)>> adders = {
      [](GameObject* go) { return go->AddComponent<SpriteRenderer>(); },
      [](GameObject* go) { return go->AddComponent<Camera>(); },
      [](GameObject* go) { return go->AddComponent<Canvas>(); },
      [](GameObject* go) { return go->AddComponent<Image>(); },
      [](GameObject* go) { return go->AddComponent<Armature>(); },
      [](GameObject* go) { return go->AddComponent<VerticalLayoutGroup>(); },
      [](GameObject* go) { return go->AddComponent<Mask>(); },
  };
  std::vector<Handle<GameObject>> objects;
  // Gathers the objects that still exist; a handle whose object was destroyed tests false and is
  // passed over.
  auto live = [&] {
    std::vector<GameObject*> out;
    for (auto& h : objects)
      if (h) out.push_back(h.Get());
    return out;
  };
  auto expectAgreement = [&] {
    std::vector<Component*> scan;
    for (Component* c : scene().AllComponents())
      if (c) scan.push_back(c);
    for (size_t k = 0; k < static_cast<size_t>(ComponentKind::Count); ++k) {
      SCOPED_TRACE(k);
      auto kind = static_cast<ComponentKind>(k);
      std::vector<Component*> expected;
      for (Component* c : scan)
        if (c->isActiveAndEnabled() && (c->RegistryKinds() & KindBit(kind))) expected.push_back(c);
      // This is a copy, so sorting it leaves the registry's own order alone. Sorting both lists
      // makes order irrelevant, while a missing or doubled entry still shows.
      std::vector<Component*> registered = scene().Registered(kind);
      std::sort(expected.begin(), expected.end());
      std::sort(registered.begin(), registered.end());
      EXPECT_EQ(registered, expected);
    }
    // The lowest serial wins: of two active tagged cameras with serials 4 and 9, the one with 4 is
    // expected.
    Camera* main = nullptr;
    for (Component* c : scan)
      if (auto* cam = dynamic_cast<Camera*>(c); cam && cam->isActiveAndEnabled() && c->gameObject()->tag() == "MainCamera")
        if (!main || cam->serial() < main->serial()) main = cam;
    EXPECT_EQ(Camera::main(), main);
  };

  for (int step = 0; step < 600; ++step) {
    std::vector<GameObject*> all = live();
    GameObject* some = all.empty() ? nullptr : all[pick(all.size())];
    // With fewer than 5 live objects only cases 0 and 1 can come up, so `some` may be null there
    // but not in the later cases. Otherwise 0 to 8 is drawn, and 8 lands in default.
    switch (pick(all.size() < 5 ? 2 : 9)) {
      case 0:
        objects.emplace_back(Make("O", pick(3) == 0 ? nullptr : some));
        break;
      case 1:
        if (some) adders[pick(adders.size())](some);
        break;
      case 2: some->SetActive(!some->activeSelf()); break;
      // The drawn parent can be the object itself or one of its descendants, so attempts at a
      // cycle are part of the mix.
      case 3: some->SetParent(pick(4) == 0 ? nullptr : all[pick(all.size())]); break;
      case 4:
        if (some->components().size() > 1) {
          // Index 0 is never drawn: with three components, 1 + pick(2) gives 1 or 2.
          Component* c = some->components()[1 + pick(some->components().size() - 1)].get();
          c->SetEnabled(!c->enabled());
        }
        break;
      case 5: some->SetTag(pick(2) == 0 ? "MainCamera" : "Untagged"); break;
      case 6:
        if (some->components().size() > 1) Destroy(some->components().back().get());
        break;
      case 7:
        if (pick(3) == 0) Destroy(some);
        break;
      default:
        Step();
        break;
    }
    SCOPED_TRACE(step);
    expectAgreement();
    // Stops at the first bad step, since later ones would mostly repeat the same mismatch.
    if (HasFailure()) return;
  }
}

}  // namespace
