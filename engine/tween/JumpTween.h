#pragma once
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

// Moves a transform's local position to an end point in a number of hops, each rising
// jumpPower above the straight path. Made by DoLocalJump.
class JumpTween final : public Tween {
 public:
  JumpTween(Transform* target, Vector3 end, float jumpPower, int numJumps, float duration);

 private:
  void Begin() override;
  void Apply(float eased) override;

  Handle<Transform> transform_;
  Vector3 start_{};
  Vector3 end_;
  float jumpPower_;
  int numJumps_;
};

}  // namespace engine
