#pragma once
#include <initializer_list>
#include <string>

#include "battle/BattleAgentController.h"
#include "battle/NormalAttack.h"
#include "battle/PropertyChangeSkill.h"
#include "foundation/Rounding.h"
#include "model/Agent.h"

namespace Quillmere::skill_math {

// The nearest whole number of base over the reduction divisor (the target's defence
// against the attacker's decrease); halves go to the even neighbour.
inline int NearReduced(float base, int defence, int attackerDecrease) {
  return RoundToInt(base / NormalAttack::ReductionDivisor(defence, attackerDecrease));
}
inline int NearByArmour(float base, const Agent& attacker, const Agent& target) {
  return NearReduced(base, target.armor(), attacker.armorDecrease());
}
inline int NearByResist(float base, const Agent& attacker, const Agent& target) {
  return NearReduced(base, target.magicResist(), attacker.magicResistDecrease());
}

// A change that lasts until the fight's end: the clamped property and the skill-change layer.
inline void ChangeUntilFightEnd(Agent& agent, PropertyType type, float change) {
  PropertyChangeSkill::ChangeProperty(agent, type, change);
}

// Plays one effect once on the agent; an empty name plays nothing.
inline void PlayOnce(BattleAgentController* on, const std::string& effect) {
  if (on && !effect.empty()) on->SetEffectAnim(effect, nullptr, 1, 0, false);
}
// Loops an effect on the agent until its effects are cleared.
inline void PlayLooping(BattleAgentController* on, const std::string& effect) {
  if (on && !effect.empty()) on->SetEffectAnim(effect, nullptr, 0, 0, false);
}

// The text with "{0}", "{1}"... replaced by the values in order.
std::string FillText(std::string text, std::initializer_list<std::string> values);
inline std::string Whole(int value) { return std::to_string(value); }

// The main player, whose current values the descriptions show; null without one.
const Agent* ShownAgent();
template <class T>
T Shown(T (Agent::*get)() const) {
  const Agent* a = ShownAgent();
  return a ? (a->*get)() : T{};
}

}  // namespace Quillmere::skill_math
