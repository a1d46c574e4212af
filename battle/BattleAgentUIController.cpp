/*
 * Connects a fighter's status plane to its health bar and its floating-text manager, doing nothing
 * for parts that are not set.
 */
#include "battle/BattleAgentUIController.h"

#include "foundation/InstancePool.h"
#include "model/Agent.h"

namespace Quillmere {

// A manager assigned beforehand is kept; otherwise the one on the same object is used.
void BattleAgentUIController::Awake() {
  if (!exploreTextManager) exploreTextManager = GetComponent<ExploreTextManager>();
}

void BattleAgentUIController::PrepareForRefreshment() {
  if (exploreTextManager) exploreTextManager->AllExploreTextClearAndIntoPool();
}

// Gives the manager the pool, model and container held here.
void BattleAgentUIController::InitExploreAgentView() {
  if (exploreTextManager)
    exploreTextManager->InitExploreTextManager(exploreTextPool.Get(), exploreTextModel.Get(), exploreTextContainer.Get());
}

void BattleAgentUIController::UpdateHealthBarAnim(const Agent* agent) {
  if (!healthBar || !agent) return;
  healthBar->SetMaxValue(agent->maxHealth());
  healthBar->SetValue(agent->health());
}

void BattleAgentUIController::Reflect(engine::FieldVisitor& f) {
  f("healthBar", healthBar);
  f("exploreTextModel", exploreTextModel);
  f("exploreTextPool", exploreTextPool);
  f("exploreTextContainer", exploreTextContainer);
  f("exploreTextManager", exploreTextManager);
}

}  // namespace Quillmere
