#pragma once
#include "battle/BattleAgentUIController.h"
#include "engine/tween/Tween.h"
#include "foundation/CallBack.h"

namespace Quillmere {

class BattlePlayerController;
class Player;

// The player's fight displays on "ExploreCanvas": status plane, fight plane with its
// escape bar, and the level-up plane. Lives on the exploration canvas, which owns it.
class BattlePlayerUIController : public BattleAgentUIController {
  ENGINE_COMPONENT(BattlePlayerUIController)

 public:
  engine::Handle<Player> player;
  engine::Handle<engine::GameObject> escapeBar;
  engine::Handle<engine::GameObject> levelUpPlane;

  BattlePlayerController* bpCtr();

  void SetUpExplorePlayerView(Player* shown);
  void UpdateAgentStatusPlane() override {}
  void SetUpFightPlane() {}
  void UpdateActiveSkillButtonsWhenAttackAnimFinish() {}
  void EscapeDisplay(float escapeTime, CallBack escapeCallBack);
  void StopEscapeDisplay();
  // Opens the plane where the player picks the property to raise; without that plane the
  // floor goes on at once.
  void ShowLevelUpPlane();

  void Reflect(engine::FieldVisitor& f) override;

 private:
  engine::Handle<BattlePlayerController> mBpCtr;
  engine::TweenPtr escapeTween_;
  float escapeFill_ = 0;
};

}  // namespace Quillmere
