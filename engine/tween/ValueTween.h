#pragma once
#include <functional>
#include <utility>

#include "engine/tween/Tween.h"

namespace engine {

// A tween of one value read and written through a getter and a setter (a position, a
// scale, an alpha, a fill amount). T needs +, - and * float. Made by the factories in
// TweenShortcuts.h; the getter and setter must check their own target.
template <class T>
class ValueTween final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  ValueTween(Object* target, Getter getter, Setter setter, T end, float duration)
      : Tween(target, duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

 private:
  void Begin() override { start_ = getter_(); }
  void Apply(float eased) override {
    if (eased == 0)
      setter_(start_);
    else if (eased == 1)
      setter_(end_);
    else
      setter_(start_ + (end_ - start_) * eased);
  }

  Getter getter_;
  Setter setter_;
  T start_{};
  T end_;
};

}  // namespace engine
