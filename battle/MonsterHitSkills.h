#pragma once
#include "battle/TriggeredPassiveSkill.h"

namespace Quillmere {

// The monsters' skills on the hit moment: attached to a monster template, registered at
// the fight's start and run after each of the monster's plain attacks that is not dodged.
// Their strength grows with the player's level.

// Lowers the player's attack, once per fight.
class JiangDiGongJi : public TriggeredPassiveSkill {
  ENGINE_COMPONENT(JiangDiGongJi)
 public:
  float triggeredProbability = 0;
  int fixedAttackDecrease = 0;
  float attackDecreaseScaler = 0;

  JiangDiGongJi() { hitTrigger = true; }
  void HitTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) override;
  void Reflect(engine::FieldVisitor& f) override;
};

// Slows the player's animations (set, not stacked, however often it succeeds).
class JiangDiGongSu : public TriggeredPassiveSkill {
  ENGINE_COMPONENT(JiangDiGongSu)
 public:
  float triggeredProbability = 0;
  float fixedAttackSpeedDecrease = 0;
  float fixedAttackSpeedDecreaseScaler = 0;
  bool effectAnimTriggered = false;

  JiangDiGongSu() { hitTrigger = true; }
  void HitTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) override;
  void ClearOnceFlags() override;
  void Reflect(engine::FieldVisitor& f) override;
};

// Lowers the player's armour, once per fight.
class JiangDiHuJia : public TriggeredPassiveSkill {
  ENGINE_COMPONENT(JiangDiHuJia)
 public:
  bool isTriggered = false;
  float triggeredProbability = 0;
  int fixedArmorDecrease = 0;
  float armorDecreaseScaler = 0;

  JiangDiHuJia() { hitTrigger = true; }
  void HitTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) override;
  void ClearOnceFlags() override;
  void Reflect(engine::FieldVisitor& f) override;
};

// Lowers the player's magic resist, once per fight.
class JiangDiKangXing : public TriggeredPassiveSkill {
  ENGINE_COMPONENT(JiangDiKangXing)
 public:
  bool isTriggered = false;
  float triggeredProbability = 0;
  int fixedMagicResistDecrease = 0;
  float magicResistDecreaseScaler = 0;

  JiangDiKangXing() { hitTrigger = true; }
  void HitTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) override;
  void ClearOnceFlags() override;
  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
