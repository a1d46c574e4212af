#include "battle/BattlePlayerUIController.h"

#include "battle/BattleMonsterUIController.h"
#include "battle/BattlePlayerController.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenShortcuts.h"
#include "explore/ExploreManager.h"
#include "foundation/InstancePool.h"
#include "model/Monster.h"
#include "model/Player.h"

namespace Quillmere {

void BattleAgentUIController::Awake() {
  if (!exploreTextManager) exploreTextManager = GetComponent<ExploreTextManager>();
}

void BattleAgentUIController::PrepareForRefreshment() {
  if (exploreTextManager) exploreTextManager->AllExploreTextClearAndIntoPool();
}

void BattleAgentUIController::InitExploreAgentView() {
  if (exploreTextManager)
    exploreTextManager->InitExploreTextManager(exploreTextPool.Get(), exploreTextModel.Get(), exploreTextContainer.Get());
}

void BattleAgentUIController::Reflect(engine::FieldVisitor& f) {
  f("exploreTextModel", exploreTextModel);
  f("exploreTextPool", exploreTextPool);
  f("exploreTextContainer", exploreTextContainer);
  f("exploreTextManager", exploreTextManager);
}

void BattleMonsterUIController::SetUpMonsterStatusPlane(Monster* shown) {
  monster = shown;
  if (monsterStatusPlane) monsterStatusPlane->SetActive(true);
}

void BattleMonsterUIController::Reflect(engine::FieldVisitor& f) {
  BattleAgentUIController::Reflect(f);
  f("monsterStatusPlane", monsterStatusPlane);
}

BattlePlayerController* BattlePlayerUIController::bpCtr() {
  if (!mBpCtr)
    if (engine::GameObject* go = engine::Find("Player/BattlePlayer")) mBpCtr = go->GetComponent<BattlePlayerController>();
  return mBpCtr.Get();
}

void BattlePlayerUIController::SetUpExplorePlayerView(Player* shown) { player = shown; }

void BattlePlayerUIController::EscapeDisplay(float escapeTime, CallBack escapeCallBack) {
  if (escapeBar) escapeBar->SetActive(true);
  if (escapeTween_) escapeTween_->Kill(false);
  escapeFill_ = 0;
  escapeTween_ = engine::DoFloat(this, [this] { return escapeFill_; }, [this](float v) { escapeFill_ = v; }, 1, escapeTime);
  if (escapeCallBack) escapeTween_->OnComplete(escapeCallBack);
}

void BattlePlayerUIController::StopEscapeDisplay() {
  if (escapeTween_) escapeTween_->Kill(false);
  escapeTween_ = nullptr;
  if (escapeBar) escapeBar->SetActive(false);
}

void BattlePlayerUIController::ShowLevelUpPlane() {
  ExploreManager* em = ExploreManager::Instance();
  if (levelUpPlane) {
    levelUpPlane->SetActive(true);
    if (em) em->MapWalkableEventsStopAction();
    return;
  }
  if (!em) return;
  em->MapWalkableEventsStartAction();
  em->EnableExploreInteractivity();
}

void BattlePlayerUIController::Reflect(engine::FieldVisitor& f) {
  BattleAgentUIController::Reflect(f);
  f("escapeBar", escapeBar);
  f("levelUpPlane", levelUpPlane);
}

}  // namespace Quillmere
