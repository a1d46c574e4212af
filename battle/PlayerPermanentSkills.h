#pragma once
#include <string>

#include "battle/PermanentPassiveSkill.h"

namespace engine {
class ComponentRegistry;
}

namespace Quillmere {

// The seventeen learnable permanent skills. Each lays its level-scaled bonus on the
// player's current properties in every recompute of the player (self is the player's
// fight controller, there is no enemy) and writes its numbers into the text of the skill
// views. Learned copies live under the player's skill container; the recompute of the
// learn, upgrade or forget makes the bonus follow the level at once.

// Declares a permanent skill whose only coefficient is skillSourceValue.
#define QUILLMERE_SOURCE_VALUE_SKILL(Name)                                                        \
  class Name : public PermanentPassiveSkill {                                                   \
    ENGINE_COMPONENT(Name)                                                                      \
   public:                                                                                      \
    void ExcutePermanentPassiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) override; \
    std::string GetDisplayDescription() const override;                                         \
  }

// Armour.
QUILLMERE_SOURCE_VALUE_SKILL(JianShiWuZhuang);
// Magic resist.
QUILLMERE_SOURCE_VALUE_SKILL(JingShenJiZhong);
// The critical damage multiplier.
QUILLMERE_SOURCE_VALUE_SKILL(JingZhunDaJi);
// Move speed by a share, and one attack speed class (at most VeryFast).
QUILLMERE_SOURCE_VALUE_SKILL(JiSu);
// Armour decrease.
QUILLMERE_SOURCE_VALUE_SKILL(PoJia);
// Extra experience.
QUILLMERE_SOURCE_VALUE_SKILL(QiJiShengZhang);
// Dodge.
QUILLMERE_SOURCE_VALUE_SKILL(CanYing);
// Magic-resist decrease.
QUILLMERE_SOURCE_VALUE_SKILL(AoShuChuanTou);
// Maximum health, health kept in ratio.
QUILLMERE_SOURCE_VALUE_SKILL(ShenQuQiangHua);
// Crit.
QUILLMERE_SOURCE_VALUE_SKILL(Shuangjianzitai);
// The extra chance that a defeated monster drops an item.
QUILLMERE_SOURCE_VALUE_SKILL(TanLanLueDuo);
// Maximum mana, mana kept in ratio.
QUILLMERE_SOURCE_VALUE_SKILL(TouNaoQiangHua);
// Extra gold.
QUILLMERE_SOURCE_VALUE_SKILL(TouQie);
// The extra chance that a normal treasure box gives gold-quality equipment.
QUILLMERE_SOURCE_VALUE_SKILL(XingYunJiaCheng);
// Attack.
QUILLMERE_SOURCE_VALUE_SKILL(YongWangZhiQian);

#undef QUILLMERE_SOURCE_VALUE_SKILL

// Magic recovery: a fixed part and a part a level.
class JiXianZhiHui : public PermanentPassiveSkill {
  ENGINE_COMPONENT(JiXianZhiHui)
 public:
  int fixMagicRecoveryIncrease = 0;
  int magicRecoveryIncreaseBase = 0;

  int MagicRecoveryGain() const { return fixMagicRecoveryIncrease + skillLevel * magicRecoveryIncreaseBase; }
  void ExcutePermanentPassiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) override;
  std::string GetDisplayDescription() const override;
  void Reflect(engine::FieldVisitor& f) override;
};

// Health recovery: a fixed part and a part a level.
class XinZangQiangHua : public PermanentPassiveSkill {
  ENGINE_COMPONENT(XinZangQiangHua)
 public:
  int fixHealthRecoveryGain = 0;
  int healthRecoveryGainBase = 0;

  int HealthRecoveryGain() const { return fixHealthRecoveryGain + skillLevel * healthRecoveryGainBase; }
  void ExcutePermanentPassiveSkillLogic(BattleAgentController* self, BattleAgentController* enemy) override;
  std::string GetDisplayDescription() const override;
  void Reflect(engine::FieldVisitor& f) override;
};

void RegisterPlayerPermanentSkills(engine::ComponentRegistry& registry);

}  // namespace Quillmere
