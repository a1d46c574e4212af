/*
 * Plays a skill's one-shot effects on both fighters and adds the active skill's own settings to
 * the reflected base fields.
 */
#include "battle/ActiveSkill.h"

#include "battle/BattleAgentController.h"

namespace Quillmere {

// Either agent may be null; its effect is then skipped while the other still plays.
void PlayOwnAndEnemyEffects(const Skill& skill, BattleAgentController* self, BattleAgentController* enemy) {
  if (self && !skill.selfEffectAnimName.empty()) self->SetEffectAnim(skill.selfEffectAnimName, nullptr, 1, 0, false);
  if (enemy && !skill.enemyEffectAnimName.empty()) enemy->SetEffectAnim(skill.enemyEffectAnimName, nullptr, 1, 0, false);
}

void ActiveSkill::SetEffectAnims(BattleAgentController* self, BattleAgentController* enemy) {
  PlayOwnAndEnemyEffects(*this, self, enemy);
}

// skillStatus and coolenPercentage are not visited here.
void ActiveSkill::Reflect(engine::FieldVisitor& f) {
  Skill::Reflect(f);
  f("selfRoleAnimName", selfRoleAnimName);
  f("skillCoolenTime", skillCoolenTime);
  f("manaConsume", manaConsume);
}

}  // namespace Quillmere
