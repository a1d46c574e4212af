#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "explore/NewMapGenerator.h"
#include "foundation/VyrWord.h"

namespace Quillmere {

class BattleMonsterController;
class BattlePlayerController;
class ExploreUICotroller;
class Item;
class MapEvent;

// The exploration driver on the scene object "ExploreManager" of the package
// "explore/scene": it sets each floor up through its floor builder, holds the player
// controller and the HUD controller, switches the input masks, stops and starts the
// floor's walkers, and is where fights start and end. Its fight, answer, saving and
// travel steps are filled in with the driver itself; here a fight's end releases the
// player.
class ExploreManager : public engine::Component {
  ENGINE_COMPONENT(ExploreManager)

 public:
  engine::Handle<NewMapGenerator> newMapGenerator;
  engine::Handle<BattleMonsterController> battleMonsterCtr;
  engine::Handle<BattlePlayerController> battlePlayerCtr;
  engine::Handle<ExploreUICotroller> expUICtr;
  engine::Handle<MapEvent> currentEnteredMapEvent;
  bool exploreSceneReady = false;
  std::vector<VyrWord> correctWordList;
  std::vector<VyrWord> wrongWordList;

  // The live driver, else the one on the scene object "ExploreManager"; null when none.
  static ExploreManager* Instance();

  void Awake() override;

  void SetUpExploreView(MapSetUpFrom from);

  void EnableExploreInteractivity();
  void DisableExploreInteractivity();
  void DisableAllInteractivity();

  void MapWalkableEventsStopAction();
  void MapWalkableEventsStartAction();
  void MapWalkableEventsStopActionImmidiately();

  void EnterFight(engine::Transform* monsterTrans);
  void BattlePlayerWin(const std::vector<engine::Transform*>& monsterTransArray);
  void BattlePlayerLose();

  void ObtainReward(const std::shared_ptr<Item>& reward);

  void Reflect(engine::FieldVisitor& f) override;

 private:
  void FindPlayerAndHud();
  void AdoptPlayerBodies();
  // The player leaves fight and event, its collider on and its enemy cleared.
  void ReleasePlayerFromFight();

  static inline engine::Handle<ExploreManager> mExploreManager;
};

}  // namespace Quillmere
