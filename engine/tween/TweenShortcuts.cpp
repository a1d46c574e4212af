/*
 * Builds tweens that move, scale, jump, fade or drive a custom float, and hands each live one to
 * TweenManager::Adopt before returning it. The position, scale, float and fade factories end in
 * MakeValue, which wraps a getter and a setter in a ValueTween, while the jump makes a JumpTween
 * directly. Missing arguments lead to Dead, whose tween is killed and not adopted, so callers get
 * a usable pointer instead of null. The transform lambdas hold a Handle and test it on each call,
 * because the transform may go away while the tween still exists.
 */
#include "engine/tween/TweenShortcuts.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {

namespace {

TweenPtr Adopted(TweenPtr tween) {
  TweenManager::Adopt(tween);
  return tween;
}

// A tween with no target that is killed from the start.
TweenPtr Dead() {
  // Real callables, not empty ones: ValueTween calls both without a check, and an empty
  // std::function throws when called.
  auto tween = std::make_shared<ValueTween<float>>(nullptr, [] { return 0.f; }, [](float) {}, 0.f, 0.f);
  tween->Kill();
  return tween;
}

template <class T>
TweenPtr MakeValue(Object* target, std::function<T()> getter, std::function<void(T)> setter, T end,
                   float duration) {
  if (!getter || !setter) return Dead();
  return Adopted(std::make_shared<ValueTween<T>>(target, std::move(getter), std::move(setter), end, duration));
}

Vector3 PositionOf(const Transform& t, bool world) { return world ? t.position() : t.localPosition(); }

void Place(Transform& t, bool world, Vector3 p) {
  if (world)
    t.SetPosition(p);
  else
    t.SetLocalPosition(p);
}

TweenPtr Move(Transform* transform, bool world, Vector3 end, float duration) {
  if (!transform) return Dead();
  Handle<Transform> h(transform);
  // The zero vector only fills in for a transform that is gone; the setter then writes nothing.
  return MakeValue<Vector3>(
      transform, [h, world] { return h ? PositionOf(*h, world) : Vector3{}; },
      [h, world](Vector3 v) {
        if (h) Place(*h, world, v);
      },
      end, duration);
}

// One axis (0: x, 1: y) of the world or local position.
TweenPtr MoveAxis(Transform* transform, bool world, int axis, float end, float duration) {
  if (!transform) return Dead();
  Handle<Transform> h(transform);
  return MakeValue<float>(
      transform,
      [h, world, axis] {
        if (!h) return 0.f;
        Vector3 p = PositionOf(*h, world);
        return axis == 0 ? p.x : p.y;
      },
      [h, world, axis](float v) {
        if (!h) return;
        // Reads the position afresh at each step so that only one axis changes: with p = (3, 7,
        // 0), axis 0 and v = 5 it writes (5, 7, 0). An X and a Y tween can thus run together on
        // one transform.
        Vector3 p = PositionOf(*h, world);
        (axis == 0 ? p.x : p.y) = v;
        Place(*h, world, p);
      },
      end, duration);
}

}  // namespace

TweenPtr DoMove(Transform* transform, Vector3 endValue, float duration) {
  return Move(transform, true, endValue, duration);
}
TweenPtr DoLocalMove(Transform* transform, Vector3 endValue, float duration) {
  return Move(transform, false, endValue, duration);
}
TweenPtr DoMoveX(Transform* transform, float endValue, float duration) {
  return MoveAxis(transform, true, 0, endValue, duration);
}
TweenPtr DoMoveY(Transform* transform, float endValue, float duration) {
  return MoveAxis(transform, true, 1, endValue, duration);
}
TweenPtr DoLocalMoveX(Transform* transform, float endValue, float duration) {
  return MoveAxis(transform, false, 0, endValue, duration);
}
TweenPtr DoLocalMoveY(Transform* transform, float endValue, float duration) {
  return MoveAxis(transform, false, 1, endValue, duration);
}

TweenPtr DoLocalJump(Transform* transform, Vector3 endValue, float jumpPower, int numJumps, float duration) {
  if (!transform) return Dead();
  // jumpPower and numJumps are passed on as given; no range is checked here.
  return Adopted(std::make_shared<JumpTween>(transform, endValue, jumpPower, numJumps, duration));
}

TweenPtr DoScale(Transform* transform, Vector3 endValue, float duration) {
  if (!transform) return Dead();
  Handle<Transform> h(transform);
  return MakeValue<Vector3>(
      transform, [h] { return h ? h->localScale() : Vector3::one(); },
      [h](Vector3 v) {
        if (h) h->SetLocalScale(v);
      },
      endValue, duration);
}

TweenPtr DoScale(Transform* transform, float endValue, float duration) {
  // All three axes head for the same value, z included: 2 becomes (2, 2, 2).
  return DoScale(transform, Vector3{endValue, endValue, endValue}, duration);
}

TweenPtr DoFloat(Object* target, std::function<float()> getter, std::function<void(float)> setter,
                 float endValue, float duration) {
  // MakeValue tests the two functions but not the target, so the need for an owner is enforced
  // here.
  if (!target) return Dead();
  return MakeValue<float>(target, std::move(getter), std::move(setter), endValue, duration);
}

TweenPtr DoFade(Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
                float endAlpha, float duration) {
  // The functions must be tested here: the lambdas below wrap them and are not empty themselves,
  // so MakeValue's own test would pass.
  if (!target || !getter || !setter) return Dead();
  return MakeValue<float>(
      target, [getter] { return getter().a; },
      [getter, setter](float a) {
        // Reads the whole colour again at each step, so a change of red, green or blue made during
        // the fade is kept.
        Color c = getter();
        c.a = a;
        setter(c);
      },
      endAlpha, duration);
}

int KillTweensOf(const Object* target, bool complete) {
  Engine* e = Engine::Current();
  // Without a current engine there is nothing to kill and the result is 0.
  return e ? e->tweens().KillTweensOf(target, complete) : 0;
}

}  // namespace engine
