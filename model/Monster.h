#pragma once
#include <string>
#include <vector>

#include "model/Agent.h"
#include "model/MonsterData.h"

namespace Quillmere {

// A monster agent on a monster template or a map monster made from one; it recomputes
// from its base and skill layers only and starts at full health and mana.
class Monster : public Agent {
  ENGINE_COMPONENT(Monster)
 public:
  int monsterId = 0;
  int rewardExperience = 0;
  int rewardGold = 0;
  float mAttackInterval = 0;
  bool isBoss = false;
  std::vector<std::string> monsterSays = std::vector<std::string>(3);

  float attackInterval() const override { return mAttackInterval; }
  void SetAttackInterval(float seconds) override { mAttackInterval = seconds; }
  void InitialiseOnCreate() override { ResetBattleAgentProperties(true); }
  PropertyChange ResetBattleAgentProperties(bool toOriginalState) override;
  void InitializeWithMonsterData(const MonsterData& data);
  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
