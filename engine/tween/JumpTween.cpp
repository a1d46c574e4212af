/*
 * Moves a transform along a straight line and adds a parabola to y for each hop, measured from the
 * start position that Begin reads.
 */
#include "engine/tween/JumpTween.h"

#include <cmath>

namespace engine {

JumpTween::JumpTween(Transform* target, Vector3 end, float jumpPower, int numJumps, float duration)
    : Tween(target, duration), transform_(target), end_(end), jumpPower_(jumpPower),
      numJumps_(numJumps < 1 ? 1 : numJumps) {}

void JumpTween::Begin() {
  if (transform_) start_ = transform_->localPosition();
}

void JumpTween::Apply(float eased) {
  Transform* t = transform_.Get();
  if (!t) return;
  if (eased == 0 || eased == 1) {
    t->SetLocalPosition(eased == 0 ? start_ : end_);
    return;
  }
  float hops = eased * static_cast<float>(numJumps_);
  float p = hops - std::floor(hops);
  Vector3 at = start_ + (end_ - start_) * eased;
  // The factor 4p(1 - p) is 0 at both ends of a hop and 1 in its middle: with 2 jumps, eased 0.25
  // gives p = 0.5 and the full jumpPower.
  at.y += jumpPower_ * 4 * p * (1 - p);
  t->SetLocalPosition(at);
}

}  // namespace engine
