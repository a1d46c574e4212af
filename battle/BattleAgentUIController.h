#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "explore/ExploreTextManager.h"

namespace Quillmere {

class InstancePool;

// A fight status plane on "ExploreCanvas": it redraws its agent and owns the floating-text
// manager through which the agent's damage and status texts appear. The canvas owns it.
class BattleAgentUIController : public engine::Component {
 public:
  engine::Handle<engine::GameObject> exploreTextModel;
  engine::Handle<InstancePool> exploreTextPool;
  engine::Handle<engine::Transform> exploreTextContainer;
  engine::Handle<ExploreTextManager> exploreTextManager;

  void Awake() override;
  virtual void UpdateAgentStatusPlane() {}
  void PrepareForRefreshment();
  virtual void QuitFightPlane() {}
  void InitExploreAgentView();

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
