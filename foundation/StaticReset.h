#pragma once
#include <functional>

namespace Quillmere {

// Game-wide static state (single instances, cached records, switches) registers how
// to return to its initial state, so that a test harness can start every test afresh.
void RegisterStaticReset(std::function<void()> reset);
void ResetAllStatics();

}  // namespace Quillmere
