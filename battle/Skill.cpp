/*
 * Holds the chance draw, the removal and the serialized fields that the skill classes share.
 */
#include "battle/Skill.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Engine.h"

namespace Quillmere {

bool Skill::isEffective(float chance) const {
  // A chance of 0.3 passes for draws 0 to 29; 0 never passes and 1 always does, since the top draw
  // gives 0.99.
  return static_cast<float>(engine::Random::Range(0, 100)) / 100.0f < chance;
}

void Skill::DestroySelf() { engine::Destroy(gameObject()); }

void Skill::Reflect(engine::FieldVisitor& f) {
  f("skillName", skillName);
  f("sfxName", sfxName);
  f("skillId", skillId);
  f("skillDescription", skillDescription);
  f("skillIconName", skillIconName);
  f("selfEffectAnimName", selfEffectAnimName);
  f("enemyEffectAnimName", enemyEffectAnimName);
  f("skillType", skillType);
  f("skillLevel", skillLevel);
  f("wordCountToLearn", wordCountToLearn);
  f("hasTriggered", hasTriggered);
}

}  // namespace Quillmere
