/*
 * Collects reset functions from around the game and runs them in the order they were registered.
 */
#include "foundation/StaticReset.h"

#include <vector>

namespace Quillmere {

namespace {
// As a function-local static, the list is ready even when another source file registers during its
// own static initialization.
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

void RegisterStaticReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetAllStatics() {
  for (auto& r : Resets()) r();
}

}  // namespace Quillmere
