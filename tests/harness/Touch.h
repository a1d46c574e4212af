#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace testing_support {

// Drives touch 0 of the current engine the way a finger would, running one frame of
// kTouchFrame seconds after each change so the event system sees every phase.
// Screen points are logical pixels, origin bottom-left, y up.
constexpr double kTouchFrame = 1.0 / 30;

// Puts the finger down at the point and runs a frame.
void Press(engine::Vector2 screenPoint);
// Moves the held finger to the point and runs a frame.
void MoveTo(engine::Vector2 screenPoint);
// Keeps the finger where it is for at least the given real seconds.
void Hold(double seconds);
// Lifts the finger where it is and runs a frame.
void Release();
// Press, then release on the next frame.
void Tap(engine::Vector2 screenPoint);
// Presses at from, moves to `to` in `steps` equal frames, then releases there.
void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 10);
// The centre of the rect of the object found by name or path; fails the test and gives
// nothing when there is no such active object with a rect.
std::optional<engine::Vector2> UICentre(const std::string& path);
// Taps the centre of the rect of the object found by name or path ("Canvas/Panel/Button").
// Fails the test and returns false when there is no such active object with a rect.
bool TapUI(const std::string& path);
// The screen point of a world point through the main camera when one exists; without a
// camera world and screen coordinates are taken to be the same.
engine::Vector2 WorldToScreen(engine::Vector3 worldPoint);
// Taps the screen point of a world point (see WorldToScreen).
void TapWorld(engine::Vector3 worldPoint);

}  // namespace testing_support
