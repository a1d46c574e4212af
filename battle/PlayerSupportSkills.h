#pragma once
#include <string>

#include "battle/ActiveSkill.h"

namespace Quillmere {

// The player's active skills that heal, restore mana or change properties until the
// fight's end. Cast like the strikes (PlayerStrikeSkills.h), with the player's controller
// as self.

// More attack for the player and less for the enemy, stacking.
class ChongFengNaHan : public ActiveSkill {
  ENGINE_COMPONENT(ChongFengNaHan)
 public:
  int enemyAttackDecreaseBase = 0;
  int selfAttackIncreaseBase = 0;

  void ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) override;
  std::string GetDisplayDescription() const override;
  void Reflect(engine::FieldVisitor& f) override;
};

// A heal growing with the player's armour.
class ShenShengZhuFu : public ActiveSkill {
  ENGINE_COMPONENT(ShenShengZhuFu)
 public:
  int fixHealthGain = 0;
  float healthGainScaler = 0;

  void ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) override;
  std::string GetDisplayDescription() const override;
  void Reflect(engine::FieldVisitor& f) override;
};

// Armour and magic resist from the player's maximum mana until the fight's end, stacking.
class XianJi : public ActiveSkill {
  ENGINE_COMPONENT(XianJi)
 public:
  float increaseScaler = 0;
  int fixIncrease = 0;

  void ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) override;
  std::string GetDisplayDescription() const override;
  void Reflect(engine::FieldVisitor& f) override;
};

// Mana from the player's magic attack.
class XieEZhiHun : public ActiveSkill {
  ENGINE_COMPONENT(XieEZhiHun)
 public:
  int fixManaRecovery = 0;
  float manaRecoveryScaler = 0;

  void ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) override;
  std::string GetDisplayDescription() const override;
  void Reflect(engine::FieldVisitor& f) override;
};

// Health turned into mana; never below 1 health.
class YeMan : public ActiveSkill {
  ENGINE_COMPONENT(YeMan)
 public:
  int healthDecreaseBase = 0;
  float manaIncreaseScaler = 0;
  int fixManaIncrease = 0;

  void ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) override;
  std::string GetDisplayDescription() const override;
  void Reflect(engine::FieldVisitor& f) override;
};

// Armour traded for crit chance until the fight's end, stacking.
class ZhanDouXuanYan : public ActiveSkill {
  ENGINE_COMPONENT(ZhanDouXuanYan)
 public:
  int armorDecreaseBase = 0;
  float critIncreaseScaler = 0;

  void ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) override;
  std::string GetDisplayDescription() const override;
  void Reflect(engine::FieldVisitor& f) override;
};

// A plain heal.
class ZhiLiaoShu : public ActiveSkill {
  ENGINE_COMPONENT(ZhiLiaoShu)
 public:
  int fixHealthGain = 0;
  int healthGainBase = 0;

  void ExcuteActiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) override;
  std::string GetDisplayDescription() const override;
  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
