#pragma once

namespace engine {

// The easing curves a tween can follow from its start value (0) to its end value (1).
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  OutBounce,
};

// The eased fraction for a linear fraction t in [0, 1]. The ends are exact: 0 maps to 0
// and 1 to 1 for every curve; back curves overshoot in between.
float EaseValue(Ease ease, float t);

}  // namespace engine
