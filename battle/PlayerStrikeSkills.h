#pragma once
#include <string>

#include "battle/ActiveSkill.h"

namespace Quillmere {

// The player's active skills that strike the enemy. Each is cast from a skill button of
// the fight plane and lands at its role animation's "hit" key frame with the player's
// controller as self; none is dodged or runs a trigger list. Learned copies live under the
// player's skill container.

// A physical strike with a raised crit chance of its own.
class Juhezhan : public ActiveSkill {
  ENGINE_COMPONENT(Juhezhan)
 public:
  float critScalerGain = 0;
  int fixHurt = 0;
  int hurtBase = 0;

  void ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) override;
  std::string GetDisplayDescription() const override;
  void Reflect(engine::FieldVisitor& f) override;
};

// The strikes that also slow the enemy's attacks: the enemy's animation time scale falls
// by a share at each use, but never under 0.6.
class SlowingStrike : public ActiveSkill {
 public:
  int fixHurt = 0;
  int hurtBase = 0;
  float attackSpeedDecreaseScalerBase = 0;

  void Reflect(engine::FieldVisitor& f) override;

 protected:
  void SlowEnemy(BattleAgentController& enemy, const std::string& effect) const;
};

// True damage that slows.
class LingHunChongJi : public SlowingStrike {
  ENGINE_COMPONENT(LingHunChongJi)
 public:
  void ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) override;
  std::string GetDisplayDescription() const override;
};

// A magical strike from the player's magic attack.
class HuoQiuShu : public ActiveSkill {
  ENGINE_COMPONENT(HuoQiuShu)
 public:
  int fixHurt = 0;
  int hurtBase = 0;

  void ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) override;
  std::string GetDisplayDescription() const override;
  void Reflect(engine::FieldVisitor& f) override;
};

// A physical strike that heals the player by a share of its damage.
class QiXueZhanJi : public ActiveSkill {
  ENGINE_COMPONENT(QiXueZhanJi)
 public:
  int fixHurt = 0;
  int hurtBase = 0;
  float absorbScaler = 0;

  void ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) override;
  std::string GetDisplayDescription() const override;
  void Reflect(engine::FieldVisitor& f) override;
};

// A magical strike that freezes, slowing as LingHunChongJi does.
class BingLingShu : public SlowingStrike {
  ENGINE_COMPONENT(BingLingShu)
 public:
  void ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) override;
  std::string GetDisplayDescription() const override;
};

// True damage from the player's armour, and more armour until the fight's end.
class WuWeiFanJi : public ActiveSkill {
  ENGINE_COMPONENT(WuWeiFanJi)
 public:
  float healthDecreaseScaler = 0;
  int fixHealthDecrease = 0;
  int armorGainBase = 0;

  void ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) override;
  std::string GetDisplayDescription() const override;
  void Reflect(engine::FieldVisitor& f) override;
};

// A physical strike that raises the player's magic attack until the fight's end.
class ZuZhouDuCi : public ActiveSkill {
  ENGINE_COMPONENT(ZuZhouDuCi)
 public:
  int fixHurt = 0;
  int hurtBase = 0;
  int magicAttackGainBase = 0;

  void ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) override;
  std::string GetDisplayDescription() const override;
  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
