/*
 * Resolves one plain attack from trigger callbacks through dodge, critical hit and reduction to
 * the damage shown. The attack callbacks of both sides run before the dodge roll, the hit
 * callbacks only after damage has been dealt and recorded. Callbacks may destroy a controller, so
 * handles are checked after each list before the attack goes on.
 */
#include "battle/NormalAttack.h"

#include <algorithm>
#include <cstring>

#include "battle/BattleAgentController.h"
#include "battle/BattlePlayerController.h"
#include "battle/PermanentPassiveSkill.h"
#include "model/Equipment.h"
#include "model/Player.h"

namespace Quillmere {

// Defence 50 against a decrease of 20 gives 50 - 10 = 40 and a divisor of 1.4. The floor of -50
// keeps the divisor at 0.5 or more, so damage at most doubles and the division never meets zero.
float NormalAttack::ReductionDivisor(int defence, int attackerDecrease) {
  int r = defence - attackerDecrease / 2;
  if (r < -50) r = -50;
  return static_cast<float>(r) / 100.0f + 1.0f;
}

// A base of 100 with divisor 1.4 gives 71.
int NormalAttack::ReducedHurt(int base, int defence, int attackerDecrease) {
  int hurt = static_cast<int>(static_cast<float>(base) / ReductionDivisor(defence, attackerDecrease));
  return hurt < 0 ? 0 : hurt;
}

namespace {

// The player's attack speed class follows its weapon, one class faster with the JiSu skill.
void RefreshPlayerAttackSpeed(Player& player) {
  int w = 0;
  for (const auto& piece : player.allEquipedEquipments)
    if (piece && piece->itemId != -1 && piece->equipmentType == EquipmentType::Weapon) {
      w = static_cast<int>(piece->attackSpeed);
      break;
    }
  // The skill is found by its type name, so a renamed class must be renamed here too.
  int j = 0;
  for (const auto& skill : player.attachedPermanentPassiveSkills)
    if (skill && std::strcmp(skill->TypeName(), "JiSu") == 0) j = 1;
  // Assigned from the weapon rather than added to the old value, so repeated attacks do not raise
  // it further. Without a weapon the sum starts at 0, and a weapon of class 3 gains nothing from
  // the skill.
  player.attackSpeed = static_cast<AttackSpeed>(std::min(3, w + j));
}

}  // namespace

void NormalAttack::ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) {
  if (!self || !enemy || !self->agent || !enemy->agent) return;
  if (dynamic_cast<BattlePlayerController*>(self))
    if (auto* player = dynamic_cast<Player*>(self->agent.Get())) RefreshPlayerAttackSpeed(*player);
  SetEffectAnims(self, enemy);
  engine::Handle<BattleAgentController> selfHandle(self), enemyHandle(enemy);
  self->ExcuteAttackSkillCallBacks(enemy);
  if (!selfHandle || !enemyHandle) return;
  enemy->ExcuteBeAttackedSkillCallBacks(self);
  if (!selfHandle || !enemyHandle || !self->agent || !enemy->agent) return;

  Agent& attacker = *self->agent;
  Agent& target = *enemy->agent;
  // One roll covers both damage kinds; a dodge skips the damage, the records and both hit lists.
  if (isEffective(target.dodge())) {
    enemy->AddTintTextToQueue("闪避");
    return;
  }
  int hurt = 0;
  if (attacker.attack() > 0) {
    int a = attacker.attack();
    // Only the physical part can be critical, and it is multiplied before the reduction.
    if (isEffective(attacker.crit())) {
      enemy->AddTintTextToQueue("暴击");
      a = static_cast<int>(static_cast<float>(a) * attacker.critHurtScaler());
    }
    hurt = ReducedHurt(a, target.armor(), attacker.armorDecrease());
    enemy->AddHurtAndShow(hurt, HurtType::Physical, self->towards);
  }
  int hurt2 = 0;
  if (attacker.magicAttack() > 0) {
    hurt2 = ReducedHurt(attacker.magicAttack(), target.magicResist(), attacker.magicResistDecrease());
    enemy->AddHurtAndShow(hurt2, HurtType::Magical, self->towards);
  }
  enemy->PlayShakeAnim();
  // Recorded before the hit callbacks run, so that those can read this attack's amounts. A part
  // that was not dealt is recorded as 0.
  attacker.physicalHurtToEnemy = hurt;
  attacker.magicalHurtToEnemy = hurt2;
  self->ExcuteHitSkillCallBacks(enemy);
  if (!selfHandle || !enemyHandle) return;
  enemy->ExcuteBeHitSkillCallBacks(self);
}

}  // namespace Quillmere
