/*
 * Turns elapsed game time into a frame index and puts that frame's sprite on the object's
 * SpriteRenderer. Play resets the clock and Advance moves it, and both display their result
 * through Show.
 */
#include "engine/anim/FrameEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void FrameEffect::Awake() {
  if (playOnAwake) Play();
}

void FrameEffect::Play() {
  time_ = 0;
  playing_ = !frames.empty();
  Show(0);
}

void FrameEffect::Show(int index) {
  frame_ = index;
  if (index < 0 || static_cast<size_t>(index) >= frames.size()) return;
  if (auto* renderer = GetComponent<SpriteRenderer>()) renderer->sprite = frames[static_cast<size_t>(index)];
}

void FrameEffect::Advance(float gameDelta) {
  if (!playing_ || frames.empty() || !(frameRate > 0) || !std::isfinite(gameDelta) || gameDelta <= 0) return;
  float length = static_cast<float>(frames.size()) / frameRate;
  time_ += gameDelta;
  if (time_ >= length) {
    if (loop) {
      // Keeps the overshoot so the loop stays in step: 4 frames at 8 per second last 0.5, so a
      // time of 0.6 becomes 0.1, which is frame 0.
      time_ = std::fmod(time_, length);
    } else {
      playing_ = false;
      Show(static_cast<int>(frames.size()) - 1);
      if (destroyOnFinish) Destroy(gameObject());
      return;
    }
  }
  int index = static_cast<int>(time_ * frameRate);
  // Rounding can lift the product to frames.size(), hence the cap.
  Show(std::min(index, static_cast<int>(frames.size()) - 1));
}

void FrameEffect::Reflect(FieldVisitor& f) {
  f("frames", frames);
  f("frameRate", frameRate);
  f("loop", loop);
  f("destroyOnFinish", destroyOnFinish);
  f("playOnAwake", playOnAwake);
}

}  // namespace engine
