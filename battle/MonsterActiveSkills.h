#pragma once
#include <string>

#include "battle/ActiveSkill.h"
#include "engine/routine/Routine.h"

namespace Quillmere {

// The monsters' own active skills. They are components on a monster template's skill
// children, listed with weights in its fight controller's activeSkills; the chosen one
// lands at the "hit" key frame with the monster's controller as self and the player's as
// enemy. They live as long as the pooled monster object.

// Physical damage that lowers the player's armour and resist, a limited number of times
// per fight.
class SkillEMoZhiLu : public ActiveSkill {
  ENGINE_COMPONENT(SkillEMoZhiLu)
 public:
  int hurt = 0;
  int armorChange = 0;
  int magicResistChange = 0;
  int triggeredCount = 0;
  int maxOverlayCount = 0;

  void ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) override;
  void ClearOnceFlags() override;
  void Reflect(engine::FieldVisitor& f) override;
};

// A wound that bleeds: physical damage, then unreduced damage once a second.
class SkillFangZhuZhe : public ActiveSkill {
  ENGINE_COMPONENT(SkillFangZhuZhe)
 public:
  int hurt = 0;
  int healthLoseBase = 0;
  int healthLoseDuration = 0;
  std::string continuousEffectAnimName;

  void ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) override;
  void Reflect(engine::FieldVisitor& f) override;

 private:
  engine::RoutineHandle hurtRoutine_;
};

// Physical damage that slows the player's animations (set, not stacked).
class SkillHuangTuZhiLing : public ActiveSkill {
  ENGINE_COMPONENT(SkillHuangTuZhiLing)
 public:
  int hurt = 0;
  float actionSpeedDecrease = 0;

  void ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) override;
  void Reflect(engine::FieldVisitor& f) override;
};

// The monster heals a share of its maximum health.
class SkillMoFaHuWei : public ActiveSkill {
  ENGINE_COMPONENT(SkillMoFaHuWei)
 public:
  float healthRecoverScaler = 0;

  void ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) override;
  void Reflect(engine::FieldVisitor& f) override;
};

// Physical and magical damage together, then a burn once a second.
class SkillMoLong : public ActiveSkill {
  ENGINE_COMPONENT(SkillMoLong)
 public:
  int physicalHurt = 0;
  int magicalHurt = 0;
  int durativeHurtBase = 0;
  int durativeHurtDuration = 0;

  void ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) override;
  void Reflect(engine::FieldVisitor& f) override;

 private:
  engine::RoutineHandle hurtRoutine_;
};

// Magical damage; once per fight it also lowers the player's armour and attack.
class SkillSiShen : public ActiveSkill {
  ENGINE_COMPONENT(SkillSiShen)
 public:
  int hurt = 0;
  int attackDecrease = 0;
  int armorDecrease = 0;

  void ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) override;
  void Reflect(engine::FieldVisitor& f) override;
};

// Physical damage; once per fight it also lowers the player's attack.
class SkillTuJiZhe : public ActiveSkill {
  ENGINE_COMPONENT(SkillTuJiZhe)
 public:
  int hurt = 0;
  int attackDecrease = 0;

  void ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) override;
  void Reflect(engine::FieldVisitor& f) override;
};

// Plain magical damage.
class SkillWangLingKuiLei : public ActiveSkill {
  ENGINE_COMPONENT(SkillWangLingKuiLei)
 public:
  int hurt = 0;

  void ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) override;
  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
