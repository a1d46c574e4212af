#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/ActiveSkill.h"
#include "battle/BattleAgentController.h"
#include "battle/PermanentPassiveSkill.h"
#include "battle/TriggeredPassiveSkill.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "model/Equipment.h"
#include "model/PropertyChange.h"

namespace Quillmere {

// A fighting agent (the player or a monster), a component on its scene object. Each of
// the eighteen properties has a saved base (original...), a change laid on by battle
// skills (...ChangeFromSkill) and a current value behind a setter that clamps every write.
// A recompute rebuilds the current values and reports what changed.
class Agent : public engine::Component {
 public:
  std::string agentName;
  int agentLevel = 0;

  int originalMaxHealth = 0;
  int originalMaxMana = 0;
  int originalAttack = 0;
  int originalMagicAttack = 0;
  int originalArmor = 0;
  int originalMagicResist = 0;
  int originalArmorDecrease = 0;
  int originalMagicResistDecrease = 0;
  int originalMoveSpeed = 0;
  float originalCrit = 0;
  float originalDodge = 0;
  int originalExtraGold = 0;
  int originalExtraExperience = 0;
  float originalPhysicalHurtScaler = 0;
  float originalMagicalHurtScaler = 0;
  float originalCritHurtScaler = 0;
  int originalHealthRecovery = 0;
  int originalMagicRecovery = 0;

  int maxHealthChangeFromSkill = 0;
  int maxManaChangeFromSkill = 0;
  int attackChangeFromSkill = 0;
  int magicAttackChangeFromSkill = 0;
  int armorChangeFromSkill = 0;
  int magicResistChangeFromSkill = 0;
  int armorDecreaseChangeFromSkill = 0;
  int magicResistDecreaseChangeFromSkill = 0;
  int moveSpeedChangeFromSkill = 0;
  float critChangeFromSkill = 0;
  float dodgeChangeFromSkill = 0;
  int extraGoldChangeFromSkill = 0;
  int extraExperienceChangeFromSkill = 0;
  float physicalHurtScalerChangeFromSkill = 0;
  float magicalHurtScalerChangeFromSkill = 0;
  float critHurtScalerChangeFromSkill = 0;
  int healthRecoveryChangeFromSkill = 0;
  int magicRecoveryChangeFromSkill = 0;

  int physicalHurtToEnemy = 0;
  int magicalHurtToEnemy = 0;

  engine::Handle<engine::Transform> skillsContainer;
  // Every carried piece, equipped ones included.
  std::vector<std::shared_ptr<Equipment>> allEquipmentsInBag;
  // The seven equipment slots, made on the first load; empty before.
  std::vector<std::shared_ptr<Equipment>> allEquipedEquipments;
  std::vector<engine::Handle<ActiveSkill>> attachedActiveSkills;
  std::vector<engine::Handle<PermanentPassiveSkill>> attachedPermanentPassiveSkills;
  std::vector<engine::Handle<TriggeredPassiveSkill>> attachedTriggeredSkills;
  std::vector<std::string> allStatus;

  // Current values.
  int maxHealth() const { return mMaxHealth; }
  int health() const { return mHealth; }
  int maxMana() const { return mMaxMana; }
  int mana() const { return mMana; }
  int attack() const { return mAttack; }
  int magicAttack() const { return mMagicAttack; }
  int armor() const { return mArmor; }
  int magicResist() const { return mMagicResist; }
  int armorDecrease() const { return mArmorDecrease; }
  int magicResistDecrease() const { return mMagicResistDecrease; }
  int moveSpeed() const { return mMoveSpeed; }
  float crit() const { return mCrit; }
  float dodge() const { return mDodge; }
  int extraGold() const { return mExtraGold; }
  int extraExperience() const { return mExtraExperience; }
  float physicalHurtScaler() const { return mPhysicalHurtScaler; }
  float magicalHurtScaler() const { return mMagicalHurtScaler; }
  float critHurtScaler() const { return mCritHurtScaler; }
  int healthRecovery() const { return mHealthRecovery; }
  int magicRecovery() const { return mMagicRecovery; }

  // Clamping setters. Writing a maximum leaves health and mana as they are.
  void SetMaxHealth(int v) { mMaxHealth = AtLeastZero(v); }
  void SetHealth(int v) { mHealth = v < 0 ? 0 : (v > mMaxHealth ? mMaxHealth : v); }
  void SetMaxMana(int v) { mMaxMana = AtLeastZero(v); }
  void SetMana(int v) { mMana = v < 0 ? 0 : (v > mMaxMana ? mMaxMana : v); }
  void SetAttack(int v) { mAttack = AtLeastZero(v); }
  void SetMagicAttack(int v) { mMagicAttack = AtLeastZero(v); }
  void SetArmor(int v) { mArmor = AtLeastZero(v); }
  void SetMagicResist(int v) { mMagicResist = AtLeastZero(v); }
  void SetArmorDecrease(int v) { mArmorDecrease = AtLeastZero(v); }
  void SetMagicResistDecrease(int v) { mMagicResistDecrease = AtLeastZero(v); }
  void SetMoveSpeed(int v) { mMoveSpeed = v <= 20 ? 20 : (v > 100 ? 100 : v); }
  void SetCrit(float v) { mCrit = Chance(v); }
  void SetDodge(float v) { mDodge = Chance(v); }
  void SetExtraGold(int v) { mExtraGold = AtLeastZero(v); }
  void SetExtraExperience(int v) { mExtraExperience = AtLeastZero(v); }
  void SetPhysicalHurtScaler(float v) { mPhysicalHurtScaler = Scaler(v); }
  void SetMagicalHurtScaler(float v) { mMagicalHurtScaler = Scaler(v); }
  void SetCritHurtScaler(float v) { mCritHurtScaler = Scaler(v); }
  void SetHealthRecovery(int v) { mHealthRecovery = AtLeastZero(v); }
  void SetMagicRecovery(int v) { mMagicRecovery = AtLeastZero(v); }

  // The agent's fight controller: on its own object, else on the child "BattlePlayer".
  BattleAgentController* battleAgentCtr();

  void ClearPropertyChangesFromSkill();

  virtual std::string ToString() const { return "[agent]:" + agentName; }
  virtual float attackInterval() const { return attackInterval_; }
  virtual void SetAttackInterval(float seconds) { attackInterval_ = seconds; }
  virtual void InitialiseOnCreate() { ResetBattleAgentProperties(false); }
  // Rebuilds the current layer; health and mana are refilled with toOriginalState, else
  // kept in ratio to their maxima.
  virtual PropertyChange ResetBattleAgentProperties(bool toOriginalState) = 0;

  void Awake() override { InitialiseOnCreate(); }
  void Reflect(engine::FieldVisitor& f) override;

  static constexpr float kMaxChance = 0.9f;

 protected:
  // The current values a recompute compares against.
  struct Snapshot {
    int maxHealth, health, maxMana, mana, attack, magicAttack, armor, magicResist, armorDecrease,
        magicResistDecrease;
    float dodge, crit;
    int healthRecovery, magicRecovery, extraGold, extraExperience;
  };
  Snapshot TakeSnapshot() const;
  // The last steps of a recompute: refills health and mana or keeps their ratio (rounded
  // or cut toward zero), and reports new minus old; the recoveries and extras only when
  // asked, else 0.
  PropertyChange FinishRecompute(const Snapshot& old, bool toOriginalState, bool roundRatio, bool reportExtras);

 private:
  static int AtLeastZero(int v) { return v < 0 ? 0 : v; }
  static float Chance(float v) { return v > 0 ? (v <= kMaxChance ? v : kMaxChance) : 0.f; }
  static float Scaler(float v) { return v > 0 ? v : 0.f; }

  engine::Handle<BattleAgentController> mBattleAgentCtr;
  int mMaxHealth = 0;
  int mHealth = 0;
  int mMaxMana = 0;
  int mMana = 0;
  int mAttack = 0;
  int mMagicAttack = 0;
  int mArmor = 0;
  int mMagicResist = 0;
  int mArmorDecrease = 0;
  int mMagicResistDecrease = 0;
  int mMoveSpeed = 0;
  float mCrit = 0;
  float mDodge = 0;
  int mExtraGold = 0;
  int mExtraExperience = 0;
  float mPhysicalHurtScaler = 0;
  float mMagicalHurtScaler = 0;
  float mCritHurtScaler = 0;
  int mHealthRecovery = 0;
  int mMagicRecovery = 0;
  float attackInterval_ = 0;
};

}  // namespace Quillmere
