#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"

namespace engine {

// Tween factories for game code. Each returns a tween already running on the current
// engine; a missing target, getter or setter gives a killed tween whose calls do nothing.
// Transform tweens die with their transform's object.

TweenPtr DoMove(Transform* transform, Vector3 endValue, float duration);
TweenPtr DoLocalMove(Transform* transform, Vector3 endValue, float duration);
TweenPtr DoMoveX(Transform* transform, float endValue, float duration);
TweenPtr DoMoveY(Transform* transform, float endValue, float duration);
TweenPtr DoLocalMoveX(Transform* transform, float endValue, float duration);
TweenPtr DoLocalMoveY(Transform* transform, float endValue, float duration);
// Hops along the way from the local position to endValue, each jumpPower high.
TweenPtr DoLocalJump(Transform* transform, Vector3 endValue, float jumpPower, int numJumps, float duration);
TweenPtr DoScale(Transform* transform, Vector3 endValue, float duration);
TweenPtr DoScale(Transform* transform, float endValue, float duration);

// Any float (a fill amount, a volume) of an owner object: the tween dies with the owner and
// calls getter and setter only while it lives. Without an owner the tween is inert.
TweenPtr DoFloat(Object* target, std::function<float()> getter, std::function<void(float)> setter,
                 float endValue, float duration);
// The alpha of a colour read and written through getter and setter (a sprite, an image, a
// text); the other channels are left as the setter finds them.
TweenPtr DoFade(Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
                float endAlpha, float duration);

// Kills the current engine's tweens tied to target (see TweenManager::KillTweensOf).
int KillTweensOf(const Object* target, bool complete = false);

}  // namespace engine
