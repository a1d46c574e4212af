#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "explore/ExploreTextManager.h"
#include "foundation/VyrFillBar.h"

namespace Quillmere {

class Agent;
class InstancePool;

// A fight status plane on "ExploreCanvas": it redraws its agent and owns the floating-text
// manager through which the agent's damage and status texts appear. The canvas owns it.
class BattleAgentUIController : public engine::Component {
 public:
  engine::Handle<VyrFillBar> healthBar;
  engine::Handle<engine::GameObject> exploreTextModel;
  engine::Handle<InstancePool> exploreTextPool;
  engine::Handle<engine::Transform> exploreTextContainer;
  engine::Handle<ExploreTextManager> exploreTextManager;

  void Awake() override;
  virtual void UpdateAgentStatusPlane() = 0;
  // Every floating text of the plane back into its pool.
  virtual void PrepareForRefreshment();
  virtual void QuitFightPlane() = 0;
  void InitExploreAgentView();
  // The bar's maximum, then its value, moving with the bar's own short tween.
  void UpdateHealthBarAnim(const Agent* agent);

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
