#include "explore/EffectAnim.h"

#include "explore/ExploreManager.h"
#include "explore/NewMapGenerator.h"

namespace Quillmere {

void EffectAnim::Awake() {
  if (!effectCom) effectCom = GetComponentInChildren<engine::Armature>(true);
}

namespace {

// The waits run on the floor builder, which owns the effect pool: an effect that goes back
// to the pool (and so inactive) at the end of its own wait must not own that wait.
NewMapGenerator* Builder() {
  ExploreManager* em = ExploreManager::Instance();
  return em ? em->newMapGenerator.Get() : nullptr;
}

}  // namespace

void EffectAnim::PlayAnim(const std::string& animName, CallBack cb, int times, float duration) {
  playTime = times;
  if (effectCom) effectCom->Play(animName, times);
  engine::StopRoutine(waitRoutine_);
  NewMapGenerator* builder = Builder();
  engine::Component* owner = builder ? static_cast<engine::Component*>(builder) : this;
  if (times > 0)
    waitRoutine_ = engine::StartRoutine(owner, WaitEffectAnimEndAndCallback(std::move(cb)));
  else if (times == 0 && duration > 0)
    waitRoutine_ = engine::StartRoutine(owner, WaitForDurationAndCallBack(duration, std::move(cb)));
}

engine::Routine EffectAnim::WaitEffectAnimEndAndCallback(CallBack cb) {
  engine::Handle<EffectAnim> self(this);
  engine::Handle<engine::Armature> armature = effectCom;
  // A frame-by-frame test rather than a waiting predicate: a capturing lambda in the
  // awaited expression is destroyed twice by the compiler in use.
  do co_await engine::NextFrame();
  while (self && armature && !armature->isCompleted());
  if (self) self->EndAndPool(cb);
}

engine::Routine EffectAnim::WaitForDurationAndCallBack(float duration, CallBack callBack) {
  engine::Handle<EffectAnim> self(this);
  co_await engine::WaitForSeconds(duration);
  if (self) self->EndAndPool(callBack);
}

void EffectAnim::EndAndPool(const CallBack& cb) {
  if (cb) cb();
  // Without a builder the wait is the effect's own and there is no pool to go back to.
  if (NewMapGenerator* builder = Builder()) builder->AddEffectAnimToPool(this);
}

}  // namespace Quillmere
