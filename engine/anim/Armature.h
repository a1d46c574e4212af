#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ArmatureData.h"
#include "engine/render/Renderable.h"

namespace engine {

class Armature;

// What an armature tells its listeners: a key-frame event (type kFrameEvent, name such
// as "hit"), the end of one loop (kLoopComplete) or the end of a counted play (kComplete).
struct ArmatureEvent {
  static constexpr const char* kFrameEvent = "frameEvent";
  static constexpr const char* kLoopComplete = "loopComplete";
  static constexpr const char* kComplete = "complete";

  std::string type;
  std::string name;           // the key-frame event's name; empty for the others
  std::string animationName;  // the animation that fired it
  Armature* armature = nullptr;
};

// Plays the named animations of an ArmatureData on its game object: a number of times
// (0 loops forever), from the start or from a given time, on game time times its own
// time scale. Every key-frame event crossed in a step fires, in time order, even when a
// long step spans several loops (up to a thousand loops a step). Advanced by the
// AnimationSystem; drawn by the cameras as the current frame's sprite.
class Armature : public Renderable {
  ENGINE_COMPONENT(Armature)

 public:
  using Listener = std::function<void(const ArmatureEvent&)>;

  std::shared_ptr<ArmatureData> armatureData;
  float timeScale = 1;
  bool flipX = false;
  int sortingOrder = 0;

  // Starts the animation from time 0; playTimes 0 loops forever. An unknown name logs a
  // warning and changes nothing.
  void Play(const std::string& animationName, int playTimes = 0);
  // Starts the animation at time seconds into it (clamped to the animation); key-frame
  // events at or after that time are still ahead.
  void GotoAndPlayByTime(const std::string& animationName, float time, int playTimes = 0);
  // Stops where it is; the last animation, its time and play count stay readable.
  void Stop();

  bool isPlaying() const { return playing_; }
  // True once a counted play has run all its loops, until the next Play.
  bool isCompleted() const { return completed_; }
  const std::string& lastAnimationName() const { return animationName_; }
  int playTimes() const { return playTimes_; }
  // Loops of the last animation completed so far.
  int playCount() const { return playCount_; }
  // Seconds into the current loop.
  float currentTime() const { return time_; }
  // The animation being shown, or null before the first Play.
  const ArmatureAnimation* currentAnimation() const;
  // The frame on show at the current time, or null.
  const ArmatureSpriteKey* currentFrame() const;

  // Listens for events of one type (ArmatureEvent::kFrameEvent, kLoopComplete, kComplete);
  // the id removes the listener. Copies of the armature start without listeners.
  int AddEventListener(const std::string& type, Listener listener);
  void RemoveEventListener(int id);

  // Moves time on by gameDelta times timeScale, firing events; called once a frame.
  void Advance(float gameDelta);

  bool BuildDrawItem(const RenderSystem& renderSystem, DrawItem& item) const override;
  void Reflect(FieldVisitor& f) override;
  uint32_t RegistryKinds() const override {
    return Renderable::RegistryKinds() | KindBit(ComponentKind::Animator);
  }

 private:
  struct Entry {
    int id;
    std::string type;
    Listener fn;
  };
  // Listeners belong to the object they were added to, never to its copies.
  struct Listeners {
    Listeners() = default;
    Listeners(const Listeners&) {}
    Listeners& operator=(const Listeners&) { return *this; }
    std::vector<Entry> entries;
    int nextId = 1;
  };
  void Start(const std::string& animationName, float time, int playTimes);
  // Sends an event; false when a listener started, jumped or stopped the animation.
  bool Dispatch(const char* type, const std::string& name);

  std::string animationName_;
  float time_ = 0;
  int playTimes_ = 0;
  int playCount_ = 0;
  size_t nextEvent_ = 0;
  bool playing_ = false;
  bool completed_ = false;
  // Bumped by every Play, jump and Stop so a step can tell it was interrupted.
  unsigned generation_ = 0;
  Listeners listeners_;
};

}  // namespace engine
