/*
 * Strikes once for damage reduced by the target's armour or magic resistance, less the caster's
 * own decrease of it, then shakes the target and plays the effect if one is named.
 */
#include "battle/FixHurt.h"

#include "battle/BattleAgentController.h"
#include "battle/NormalAttack.h"
#include "model/Agent.h"

namespace Quillmere {

void FixHurt::ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) {
  if (!self || !enemy || !self->agent || !enemy->agent) return;
  // fixHurt counts for physical hits only; a magical hit starts from the caster's magic attack
  // instead.
  int hurt = 0;
  if (hurtType == HurtType::Physical)
    hurt = NormalAttack::ReducedHurt(fixHurt, enemy->agent->armor(), self->agent->armorDecrease());
  else if (hurtType == HurtType::Magical)
    hurt = NormalAttack::ReducedHurt(self->agent->magicAttack(), enemy->agent->magicResist(),
                                     self->agent->magicResistDecrease());
  enemy->AddHurtAndShow(hurt, hurtType, self->towards);
  enemy->PlayShakeAnim();
  if (!enemyEffectAnimName.empty()) enemy->SetEffectAnim(enemyEffectAnimName, nullptr, 1, 0, false);
}

void FixHurt::Reflect(engine::FieldVisitor& f) {
  ActiveSkill::Reflect(f);
  f("hurtType", hurtType);
  f("fixHurt", fixHurt);
}

}  // namespace Quillmere
