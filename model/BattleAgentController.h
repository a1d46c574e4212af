#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Quillmere {

class Agent;
class TriggeredPassiveSkill;

// The fight controller of an agent. The model only reads whether a fight runs and asks
// it to drop a forgotten skill's trigger callbacks; fights themselves are driven elsewhere.
class BattleAgentController : public engine::Component {
 public:
  engine::Handle<Agent> agent;
  bool isInFight = false;
  bool isDead = false;

  // During a fight removes the skill's entries from every trigger list; otherwise nothing.
  virtual void RemoveTriggeredSkillExcutor(TriggeredPassiveSkill* skill) { (void)skill; }
};

}  // namespace Quillmere
