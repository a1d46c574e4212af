#include "explore/EffectAnim.h"

#include "explore/ExploreManager.h"
#include "explore/NewMapGenerator.h"

namespace Quillmere {

void EffectAnim::Awake() {
  if (!effectCom) effectCom = GetComponentInChildren<engine::Armature>(true);
}

void EffectAnim::PlayAnim(const std::string& animName, CallBack cb, int times, float duration) {
  playTime = times;
  if (effectCom) effectCom->Play(animName, times);
  engine::StopRoutine(waitRoutine_);
  if (times > 0)
    waitRoutine_ = engine::StartRoutine(this, WaitEffectAnimEndAndCallback(std::move(cb)));
  else if (times == 0 && duration > 0)
    waitRoutine_ = engine::StartRoutine(this, WaitForDurationAndCallBack(duration, std::move(cb)));
}

engine::Routine EffectAnim::WaitEffectAnimEndAndCallback(CallBack cb) {
  engine::Handle<engine::Armature> armature = effectCom;
  co_await engine::WaitUntil([armature] { return !armature || armature->isCompleted(); });
  EndAndPool(cb);
}

engine::Routine EffectAnim::WaitForDurationAndCallBack(float duration, CallBack callBack) {
  co_await engine::WaitForSeconds(duration);
  EndAndPool(callBack);
}

void EffectAnim::EndAndPool(const CallBack& cb) {
  if (cb) cb();
  ExploreManager* em = ExploreManager::Instance();
  if (em && em->newMapGenerator)
    em->newMapGenerator->AddEffectAnimToPool(this);
  else
    gameObject()->SetActive(false);
}

}  // namespace Quillmere
