#pragma once
#include <memory>
#include <vector>

#include "battle/BattleAgentUIController.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/CallBack.h"

namespace Quillmere {

class ActiveSkillButton;
class BattlePlayerController;
class ConsumablesDisplay;
class Player;
class Skill;

// The player's displays on "ExploreCanvas": the status plane (bars, level, gold), the
// quick-use strip, the fight plane with one button per attached active skill and the
// escape bar, the level-up plane with its property choice, and the bag button. The
// exploration canvas owns it; the HUD and the player's fight controller call it.
class BattlePlayerUIController : public BattleAgentUIController {
  ENGINE_COMPONENT(BattlePlayerUIController)

 public:
  engine::Handle<Player> player;
  engine::Handle<VyrFillBar> manaBar;
  engine::Handle<VyrFillBar> experienceBar;
  engine::Handle<engine::Text> playerLevelText;
  engine::Handle<engine::Text> playerGoldText;
  engine::Handle<ConsumablesDisplay> consDisplay;
  engine::Handle<engine::GameObject> escapeBar;
  engine::Handle<engine::Image> escapeBarFill;
  // Child i is the button of attached active skill i.
  engine::Handle<engine::Transform> activeSkillButtonContainer;
  engine::Handle<InstancePool> activeSkillButtonPool;
  engine::Handle<engine::GameObject> activeSkillButtonModel;
  engine::Handle<engine::GameObject> levelUpPlane;
  // The level-up plane's buttons, button i raising property i (see SelectPropertyPromote).
  std::vector<engine::Handle<engine::Button>> propertyPromoteButtons;
  engine::Handle<engine::Button> bagButton;

  BattlePlayerController* bpCtr();

  void Awake() override;

  void SetUpExplorePlayerView(Player* shown);
  void UpdateAgentStatusPlane() override;
  void RefreshGold();
  void SetUpConsumablesButtons();

  void SetUpFightPlane();
  void SetUpActiveSkillButtons();
  void OnActiveSkillButtonClick(int index);
  void UpdateActiveSkillButtonsWhenAttackAnimFinish();
  void RemoveActiveSkillButton(Skill* skill);
  void QuitFightPlane() override;

  void EscapeDisplay(float escapeTime, CallBack escapeCallBack);
  void StopEscapeDisplay();

  // Shows the plane where the player picks the property to raise; the walkers wait until
  // a choice is made. Without that plane the floor goes on at once.
  void ShowLevelUpPlane();
  // 0 maximum health +20, 1 attack +2, 2 magic attack +2, 3 armour +2, 4 magic resist +2.
  void SelectPropertyPromote(int type);
  void OnBagButtonClick();

  void Reflect(engine::FieldVisitor& f) override;

 private:
  std::vector<ActiveSkillButton*> Buttons() const;
  void PoolButton(ActiveSkillButton* button);
  void BindButton(ActiveSkillButton* button, int index);
  void ReleaseAfterLevelUp();

  engine::Handle<BattlePlayerController> mBpCtr;
  engine::TweenPtr escapeTween_;
};

}  // namespace Quillmere
