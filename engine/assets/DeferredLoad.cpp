/*
 * Forwards the frame number and the engine check, which keeps both engine headers out of the
 * template's header.
 */
#include "engine/assets/DeferredLoad.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

namespace engine::deferred_load {

int CurrentFrame() { return Time::frameCount(); }
bool HasEngine() { return Engine::Current() != nullptr; }

}  // namespace engine::deferred_load
