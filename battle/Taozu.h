#pragma once
#include <string>

#include "battle/ActiveSkill.h"

namespace Quillmere {

class BattlePlayerController;

// The escape: the player leaves the fight at once, and when the HUD's escape bar has
// filled it slips away in stealth for a number of steps while the monster wanders again.
class Taozu : public ActiveSkill {
  ENGINE_COMPONENT(Taozu)
 public:
  float escapeTime = 0;
  int fixFadeStep = 0;
  int fadeStepGainBase = 0;

  void ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) override;
  std::string GetDisplayDescription() const override;
  void Reflect(engine::FieldVisitor& f) override;

  // The end of the escape once its bar is full: nothing when the player has died meanwhile.
  static void EscapeStep(BattlePlayerController* player, BattleAgentController* monster, int fadeSteps,
                         const std::string& stealthEffect);
};

}  // namespace Quillmere
