/*
 * Turns a skill id into a live skill by instantiating the first catalogue template that carries
 * it.
 */
#include "battle/SkillGenerator.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "model/ModelDataSource.h"
#include "battle/Skill.h"

namespace Quillmere {

Skill* SkillGenerator::GenerateSkill(int skillId, int skillLevel) {
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) return nullptr;
  for (Skill* model : ModelDataSource::Current().allSkills()) {
    if (!model || model->skillId != skillId) continue;
    Skill* skill = engine->scene().Instantiate(model);
    if (!skill) return nullptr;
    // The copy takes the template's object name explicitly, and only the copy's level is set, so
    // the template keeps its own.
    skill->gameObject()->SetName(model->gameObject()->name());
    skill->skillLevel = skillLevel;
    return skill;
  }
  return nullptr;
}

}  // namespace Quillmere
