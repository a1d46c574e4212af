#pragma once
#include <functional>

#include "battle/TriggeredPassiveSkill.h"
#include "engine/core/Object.h"

namespace Quillmere {

class BattleAgentController;

// A trigger callback, run with the owning controller and its enemy.
using SkillCallBack = std::function<void(BattleAgentController* self, BattleAgentController* enemy)>;

// One entry of a fight controller's trigger list: the skill that registered it and the
// callback to run. The controller owns its lists.
struct TriggeredSkillExcutor {
  engine::Handle<TriggeredPassiveSkill> triggeredSkill;
  SkillCallBack triggeredCallback;

  TriggeredSkillExcutor(TriggeredPassiveSkill* skill, SkillCallBack callback)
      : triggeredSkill(skill), triggeredCallback(std::move(callback)) {}

  void OnClear() {
    triggeredSkill = nullptr;
    triggeredCallback = nullptr;
  }
};

}  // namespace Quillmere
