#pragma once
#include <string>

#include "engine/anim/Armature.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "foundation/CallBack.h"

namespace Quillmere {

// One pooled effect animation (a level-up glow, a poison cloud) found by its effect name,
// played on an agent's effect container by count, for a duration or in a loop, and given
// back to the floor builder's effect pool when it ends.
class EffectAnim : public engine::Component {
  ENGINE_COMPONENT(EffectAnim)

 public:
  std::string effectName;
  engine::Vector3 localPos{};
  int playTime = 0;
  bool isProtectedBeforeEnd = false;
  engine::Handle<engine::Armature> effectCom;

  void Awake() override;
  // Plays the armature's animation animName playTime times (0 loops). A counted play, or
  // a loop with a duration above 0 (seconds of game time), calls cb and goes back to the
  // pool when it ends; a loop without duration plays until it is pooled.
  void PlayAnim(const std::string& animName, CallBack cb, int playTime, float duration);
  engine::Routine WaitEffectAnimEndAndCallback(CallBack cb);
  engine::Routine WaitForDurationAndCallBack(float duration, CallBack callBack);

  void Reflect(engine::FieldVisitor& f) override {
    f("effectName", effectName);
    f("localPos", localPos);
    f("isProtectedBeforeEnd", isProtectedBeforeEnd);
    f("effectCom", effectCom);
  }

 private:
  void EndAndPool(const CallBack& cb);
  engine::RoutineHandle waitRoutine_;
};

}  // namespace Quillmere
