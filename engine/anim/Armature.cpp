/*
 * Moves a play position through an animation's time-sorted events and calls listeners as it passes
 * them. Start sets the position, the play count and the next event; Advance carries them forward
 * and reports through Dispatch. Start and Stop change generation_, which is how a step in progress
 * learns that a listener took over and that it must leave the new state alone. Drawing only reads
 * the position to choose a sprite.
 */
#include "engine/anim/Armature.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

const ArmatureAnimation* Armature::currentAnimation() const {
  // Looks the name up again on each call, so replacing armatureData takes effect at once and may
  // give null.
  if (animationName_.empty() || !IsUsable(armatureData)) return nullptr;
  return armatureData->FindAnimation(animationName_);
}

const ArmatureSpriteKey* Armature::currentFrame() const {
  const ArmatureAnimation* anim = currentAnimation();
  return anim ? anim->FrameAt(time_) : nullptr;
}

void Armature::Play(const std::string& animationName, int playTimes) { Start(animationName, 0, playTimes); }

void Armature::GotoAndPlayByTime(const std::string& animationName, float time, int playTimes) {
  Start(animationName, time, playTimes);
}

void Armature::Start(const std::string& animationName, float time, int playTimes) {
  const ArmatureAnimation* anim = IsUsable(armatureData) ? armatureData->FindAnimation(animationName) : nullptr;
  if (!anim) {
    Log::Warning("armature: \"" + (gameObject() ? gameObject()->name() : std::string()) + "\" has no animation \"" +
                 animationName + "\"");
    return;
  }
  // Reached only once the animation is found, so a failed start does not interrupt a step that is
  // running.
  ++generation_;
  animationName_ = animationName;
  time_ = std::isfinite(time) ? math::Clamp(time, 0.f, anim->duration) : 0.f;
  playTimes_ = std::max(playTimes, 0);
  playCount_ = 0;
  playing_ = true;
  completed_ = false;
  // Finds the first event not earlier than the start, which needs sorted events. With events at 0,
  // 0.5 and 1, starting at 0.5 gives index 1, so the event at 0.5 still fires.
  auto ahead = std::lower_bound(anim->events.begin(), anim->events.end(), time_,
                                [](const ArmatureFrameEvent& e, float t) { return e.time < t; });
  nextEvent_ = static_cast<size_t>(ahead - anim->events.begin());
}

void Armature::Stop() {
  ++generation_;
  playing_ = false;
}

int Armature::AddEventListener(const std::string& type, Listener listener) {
  // Ids count up from 1, so 0 can mean that nothing was added.
  if (!listener) return 0;
  int id = listeners_.nextId++;
  listeners_.entries.push_back({id, type, std::move(listener)});
  return id;
}

void Armature::RemoveEventListener(int id) {
  std::erase_if(listeners_.entries, [id](const Entry& e) { return e.id == id; });
}

bool Armature::Dispatch(const char* type, const std::string& name) {
  unsigned generation = generation_;
  // The functions are copied first because a listener may add or remove entries while it runs. One
  // removed during the dispatch still receives this event unless the animation is interrupted.
  std::vector<Listener> targets;
  for (const auto& e : listeners_.entries)
    if (e.type == type) targets.push_back(e.fn);
  ArmatureEvent event{type, name, animationName_, this};
  for (const auto& fn : targets) {
    fn(event);
    if (generation_ != generation) return false;
  }
  return true;
}

void Armature::Advance(float gameDelta) {
  if (!playing_) return;
  std::shared_ptr<ArmatureData> data = armatureData;  // kept alive while listeners run
  const ArmatureAnimation* anim = currentAnimation();
  if (!anim) {
    playing_ = false;
    return;
  }
  float remaining = gameDelta * std::max(timeScale, 0.f);
  // Events are crossed only by moving time; a frozen armature fires nothing.
  if (!std::isfinite(remaining) || remaining <= 0) return;
  // A loop far shorter than the step would owe countless loops (or, below float
  // precision, never use the step up): past this many loops the rest of the step is dropped.
  constexpr int kMaxLoopsPerStep = 1000;
  // With duration 1, position 0.75 and 2.5 to spend, the passes leave 2.25, 1.25 and 0.25; the
  // fourth ends inside the animation at 0.25, after three completed loops.
  for (int loops = 0;; ++loops) {
    float target = time_ + remaining;
    // Landing exactly on the duration ends the loop in this step.
    bool loopEnds = !(target < anim->duration);
    float reach = loopEnds ? anim->duration : target;
    remaining = loopEnds ? target - anim->duration : 0;
    while (nextEvent_ < anim->events.size() && anim->events[nextEvent_].time <= reach) {
      // The index moves on and the position is set before the call, so a listener reads the
      // event's own time and the event cannot fire twice.
      const ArmatureFrameEvent& e = anim->events[nextEvent_++];
      time_ = e.time;
      if (!Dispatch(ArmatureEvent::kFrameEvent, e.name)) return;
    }
    time_ = reach;
    if (!loopEnds) return;
    ++playCount_;
    bool last = playTimes_ > 0 && playCount_ >= playTimes_;
    if (last) {
      // Set before kLoopComplete goes out, so its listeners already see the play as finished. If
      // one of them starts another animation, kComplete is not sent.
      playing_ = false;
      completed_ = true;
    }
    if (!Dispatch(ArmatureEvent::kLoopComplete, {})) return;
    if (last) {
      Dispatch(ArmatureEvent::kComplete, {});
      // Leaves the position at the duration, which keeps the last frame on show.
      return;
    }
    time_ = 0;
    nextEvent_ = 0;
    // A zero-length animation completes one loop per step.
    if (anim->duration <= 0 || remaining <= 0 || loops + 1 >= kMaxLoopsPerStep) return;
  }
}

bool Armature::BuildDrawItem(const RenderSystem& rs, DrawItem& item) const {
  Transform* t = transform();
  const ArmatureSpriteKey* frame = currentFrame();
  if (!t || !frame || frame->sprite.empty()) return false;
  item.spriteName = frame->sprite;
  item.sprite = armatureData->FindSprite(frame->sprite);
  // The item is still produced without a usable sprite; it then carries the name alone.
  if (!IsUsable(item.sprite)) item.sprite = nullptr;
  Vector2 offset{flipX ? -frame->offset.x : frame->offset.x, frame->offset.y};
  item.corners = SpriteRenderer::WorldQuad(*t, item.sprite.get(), flipX, false, offset);
  item.flipX = flipX;
  item.sortingLayer = rs.SortingLayerRank({});
  item.sortingOrder = sortingOrder;
  return true;
}

void Armature::Reflect(FieldVisitor& f) {
  f("armatureData", armatureData);
  f("timeScale", timeScale);
  f("flipX", flipX);
  f("sortingOrder", sortingOrder);
}

}  // namespace engine
