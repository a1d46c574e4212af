#pragma once
#include <string>

#include "battle/TriggeredPassiveSkill.h"
#include "engine/routine/Routine.h"

namespace engine {
class ComponentRegistry;
}

namespace Quillmere {

// The twelve learnable triggered skills. Each joins one of its owner's trigger lists at
// fight start (its template sets the matching flag) and acts when a plain attack reaches
// that moment, with its owner as self; other skills never set them off. Changes "until
// the fight's end" go into the skill-change layer, which the fight's end clears. Learned
// copies live under the player's skill container.

// Be hit: by chance, true damage of a share of the owner's armour back to the enemy.
class JueDuiFangYu : public TriggeredPassiveSkill {
  ENGINE_COMPONENT(JueDuiFangYu)
 public:
  float fixTriggerProbability = 0;
  float triggeredProbabilityBase = 0;
  float refrectScaler = 0;

  void BeHitTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) override;
  std::string GetDisplayDescription() const override;
  void Reflect(engine::FieldVisitor& f) override;
};

// Be attacked: by chance, the enemy's attack falls until the fight's end; stacks.
class KongJuQinXi : public TriggeredPassiveSkill {
  ENGINE_COMPONENT(KongJuQinXi)
 public:
  float fixTriggeredProbability = 0;
  float triggeredProbabilityBase = 0;
  float attackDecreaseBase = 0;

  void BeAttackedTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) override;
  std::string GetDisplayDescription() const override;
  void Reflect(engine::FieldVisitor& f) override;
};

// Hit: by chance, the enemy's magic resist falls until the fight's end; stacks.
class LongZhiNingShi : public TriggeredPassiveSkill {
  ENGINE_COMPONENT(LongZhiNingShi)
 public:
  int magicReistDecreaseBase = 0;
  float triggerProbability = 0;

  void HitTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) override;
  std::string GetDisplayDescription() const override;
  void Reflect(engine::FieldVisitor& f) override;
};

// Be attacked: by chance, the owner gives health for attack until the fight's end; it
// never gives its last point of health.
class ManNiuTuTeng : public TriggeredPassiveSkill {
  ENGINE_COMPONENT(ManNiuTuTeng)
 public:
  float triggerProbability = 0;
  int healthDecreaseBase = 0;
  int attackIncreaseBase = 0;

  void BeAttackedTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) override;
  std::string GetDisplayDescription() const override;
  void Reflect(engine::FieldVisitor& f) override;
};

// Attack: by chance, while the owner faces sideways, its next attack follows without a wait.
class ShanDianLianJi : public TriggeredPassiveSkill {
  ENGINE_COMPONENT(ShanDianLianJi)
 public:
  float fixTriggerProbability = 0;
  float triggerProbabilityBase = 0;

  void AttackTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) override;
  std::string GetDisplayDescription() const override;
  void Reflect(engine::FieldVisitor& f) override;
};

// Hit: true damage on every landed attack.
class CuiRuoDaJi : public TriggeredPassiveSkill {
  ENGINE_COMPONENT(CuiRuoDaJi)
 public:
  int hurtBase = 0;

  void HitTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) override;
  std::string GetDisplayDescription() const override;
  void Reflect(engine::FieldVisitor& f) override;
};

// Hit: by chance, heals the owner by a share of the magic damage just dealt.
class AoShuJingJi : public TriggeredPassiveSkill {
  ENGINE_COMPONENT(AoShuJingJi)
 public:
  float fixTriggerProbability = 0;
  float triggerProbabilityBase = 0;
  float healthAbsorbScaler = 0;

  void HitTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) override;
  std::string GetDisplayDescription() const override;
  void Reflect(engine::FieldVisitor& f) override;
};

// Be attacked: with mana enough and by chance, turns mana into health.
class ShenLuTuTeng : public TriggeredPassiveSkill {
  ENGINE_COMPONENT(ShenLuTuTeng)
 public:
  float fixTriggerProbability = 0;
  float triggerProbabilityBase = 0;
  int manaDecreaseBase = 0;
  int healthIncreaseBase = 0;

  void BeAttackedTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) override;
  std::string GetDisplayDescription() const override;
  void Reflect(engine::FieldVisitor& f) override;
};

// Before the fight: the enemy's dodge falls (not below 0) until the fight's end.
class WanQuanJIanShi : public TriggeredPassiveSkill {
  ENGINE_COMPONENT(WanQuanJIanShi)
 public:
  float dodgeDecreaseBase = 0;

  void BeforeFightTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) override;
  std::string GetDisplayDescription() const override;
  void Reflect(engine::FieldVisitor& f) override;
};

// Hit: by chance, heals the owner by a share of the physical damage just dealt.
class XiXue : public TriggeredPassiveSkill {
  ENGINE_COMPONENT(XiXue)
 public:
  float fixTriggerProbability = 0;
  float triggerProbabilityBase = 0;
  float healthAbsorbScaler = 0;
  int fixHealthAbsorb = 0;

  void HitTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) override;
  std::string GetDisplayDescription() const override;
  void Reflect(engine::FieldVisitor& f) override;
};

// Hit: by chance, the enemy's armour falls until the fight's end; stacks.
class YeXingBiaoJi : public TriggeredPassiveSkill {
  ENGINE_COMPONENT(YeXingBiaoJi)
 public:
  int armorDecreaseBase = 0;
  float triggerProbability = 0;

  void HitTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) override;
  std::string GetDisplayDescription() const override;
  void Reflect(engine::FieldVisitor& f) override;
};

// Hit: by chance, poisons the enemy: a tick at once and one a second. A new poisoning
// replaces the running one; the fight's end does not stop it.
class ZhiMingJuDu : public TriggeredPassiveSkill {
  ENGINE_COMPONENT(ZhiMingJuDu)
 public:
  float triggerdProbability = 0;
  int healthDecreaseBase = 0;
  int poisonDuration = 0;
  int poisonHurt = 0;

  void HitTriggerCallBack(BattleAgentController* self, BattleAgentController* enemy) override;
  std::string GetDisplayDescription() const override;
  void Reflect(engine::FieldVisitor& f) override;

 private:
  engine::RoutineHandle poisonRoutine_;
};

void RegisterPlayerTriggeredSkills(engine::ComponentRegistry& registry);

}  // namespace Quillmere
