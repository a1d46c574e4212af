#pragma once
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/core/Random.h"
#include "explore/CharacterFragment.h"
#include "explore/DiaryPaper.h"
#include "explore/NewMapGenerator.h"

namespace testing_support {

// What a floor's random draws put on it, held still for tests of other things; shared by
// the headless floor fixtures and the window's.
//
// The floors' seed: every floor build draws from a fresh source of it, so the floor is the
// same whatever the test drew before. QUILLMERE_FLOOR_SEED=<n> in the environment builds
// every floor from another seed, to check that a test does not lean on one draw.
inline constexpr uint32_t kFloorSeed = 5489u;

// The random source from here on: a fresh one of the floors' seed. Call it right before the
// floor is built; a test that scripts draws installs its script after the build.
inline void SeedFloorDraws() {
  const char* text = std::getenv("QUILLMERE_FLOOR_SEED");
  const uint32_t seed = text && *text ? static_cast<uint32_t>(std::strtoul(text, nullptr, 10)) : kFloorSeed;
  engine::Random::SetSource(std::make_unique<engine::SeededRandom>(seed));
}

// The floor's letter fragments and diary page are taken away (their cells back to floor),
// for walks whose path must not depend on where the floor's draws put them.
inline void ClearFragmentsAndDiary(Quillmere::NewMapGenerator& gen) {
  for (auto* f : gen.characterFragmentContainer->gameObject()->GetComponentsInChildren<Quillmere::CharacterFragment>())
    f->AddToPool(gen.characterFragmentPool.Get());
  for (auto* d : gen.mapEventsContainer->gameObject()->GetComponentsInChildren<Quillmere::DiaryPaper>()) {
    gen.SetWalkCode(d->transform()->position(), 1);
    d->gameObject()->SetActive(false);
  }
}

}  // namespace testing_support
