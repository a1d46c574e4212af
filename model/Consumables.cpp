/*
 * Applies one consumable to the main player in a fixed order: maximums first, then heals and
 * experience, then the permanent raises. The order matters, because heals land on health and mana
 * already fitted to the new maximums, and they use the recovery values from before this item
 * raises them. Permanent raises go through the RaiseFor helpers, which keep the current value and
 * the saved base in step. What was raised is collected in the returned PropertyChange, though not
 * every raise is reported there.
 */
#include "model/Consumables.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "battle/BattleAgentController.h"
#include "foundation/CommonData.h"
#include "model/KeptRatio.h"
#include "model/Player.h"

namespace Quillmere {

namespace {

// A raise held within the int range, so a damaged table cannot wrap a property.
int Raised(int value, int gain) {
  // The sum is formed in 64 bits and then clamped: 2147483647 + 10 stays 2147483647.
  return static_cast<int>(std::clamp<int64_t>(int64_t{value} + gain, std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max()));
}

// Raises a current value through its setter and its saved base by the same gain, so the
// raise survives the next recompute; the change reports the gain.
template <class Get, class Set>
int RaiseFor(int gain, int& original, Get get, Set set) {
  // A zero or negative gain leaves both values alone, so a raise can not lower a property.
  if (gain <= 0) return 0;
  set(Raised(get(), gain));
  // Current value and base may differ, so the gain is added to each rather than copying one to the
  // other: current 130 and base 100 with a gain of 10 become 140 and 110.
  original = Raised(original, gain);
  return gain;
}

// The same for a chance or a multiplier given in percent.
template <class Get, class Set>
float RaiseFor(float gain, float& original, Get get, Set set) {
  // The type of the base reference picks this overload. A gain of 5 adds 0.05 to value and base
  // and reports 0.05, not 5.
  if (gain <= 0) return 0;
  set(get() + gain / 100);
  original += gain / 100;
  return gain / 100;
}

}  // namespace

PropertyChange Consumables::UseConsumables(BattleAgentController* battleAgentController) {
  Player* p = Player::mainPlayer();
  PropertyChange change;
  // Without a main player nothing is applied and the default change is returned.
  if (!p) return change;
  BattleAgentController* bac = battleAgentController;

  if (maxHealthGain > 0) {
    // Both old values must be read before the raise, since the share to keep is old health against
    // old maximum, and the old maximum is overwritten by SetMaxHealth.
    const int oldMax = p->maxHealth(), oldHealth = p->health();
    change.maxHealthChange = RaiseFor(maxHealthGain, p->originalMaxHealth, [&] { return p->maxHealth(); },
                                      [&](int v) { p->SetMaxHealth(v); });
    p->SetHealth(KeptRatioRounded(oldHealth, oldMax, p->maxHealth()));
  }
  if (maxManaGain > 0) {
    const int oldMax = p->maxMana(), oldMana = p->mana();
    change.maxManaChange = RaiseFor(maxManaGain, p->originalMaxMana, [&] { return p->maxMana(); },
                                    [&](int v) { p->SetMaxMana(v); });
    p->SetMana(KeptRatioRounded(oldMana, oldMax, p->maxMana()));
  }
  // The recovery value is added to the heal on both paths: health 80, recovery 5 and a gain of 30
  // pass 35 to the controller, or 115 to SetHealth. A negative healthGain does nothing.
  if (healthGain > 0) {
    if (bac) {
      bac->AddHealthGainAndShow(Raised(healthGain, p->healthRecovery()));
      bac->SetEffectAnim(CommonData::healthHealEffecttName, nullptr, 1, 0, false);
    } else {
      p->SetHealth(Raised(p->health(), Raised(p->healthRecovery(), healthGain)));
    }
  }
  if (manaGain > 0) {
    if (bac) {
      bac->AddManaGainAndShow(Raised(manaGain, p->magicRecovery()));
      bac->SetEffectAnim(CommonData::magicHealEffectName, nullptr, 1, 0, false);
    } else {
      p->SetMana(Raised(p->mana(), Raised(p->magicRecovery(), manaGain)));
    }
  } else if (manaGain < 0) {
    // A negative gain is a mana cost. It leaves recovery out and bypasses the controller even in a
    // fight: mana 40 with a gain of -15 passes 25 to SetMana.
    p->SetMana(Raised(p->mana(), manaGain));
  }
  if (experienceGain > 0) p->experience = Raised(p->experience, experienceGain);

  change.attackChange = RaiseFor(attackGain, p->originalAttack, [&] { return p->attack(); }, [&](int v) { p->SetAttack(v); });
  change.magicAttackChange = RaiseFor(magicAttackGain, p->originalMagicAttack, [&] { return p->magicAttack(); },
                                   [&](int v) { p->SetMagicAttack(v); });
  change.armorChange = RaiseFor(armorGain, p->originalArmor, [&] { return p->armor(); }, [&](int v) { p->SetArmor(v); });
  change.magicResistChange = RaiseFor(magicResistGain, p->originalMagicResist, [&] { return p->magicResist(); },
                                   [&](int v) { p->SetMagicResist(v); });
  change.armorDecreaseChange = RaiseFor(armorDecreaseGain, p->originalArmorDecrease, [&] { return p->armorDecrease(); },
                                     [&](int v) { p->SetArmorDecrease(v); });
  change.magicResistDecreaseChange =
      RaiseFor(magicResistDecreaseGain, p->originalMagicResistDecrease, [&] { return p->magicResistDecrease(); },
            [&](int v) { p->SetMagicResistDecrease(v); });
  // The result is dropped, so a move speed raise takes effect but is not reported in the change;
  // the three hurt multipliers below are treated the same way.
  RaiseFor(moveSpeedGain, p->originalMoveSpeed, [&] { return p->moveSpeed(); }, [&](int v) { p->SetMoveSpeed(v); });

  change.critChange = RaiseFor(critGain, p->originalCrit, [&] { return p->crit(); }, [&](float v) { p->SetCrit(v); });
  change.dodgeChange = RaiseFor(dodgeGain, p->originalDodge, [&] { return p->dodge(); }, [&](float v) { p->SetDodge(v); });
  RaiseFor(critHurtScalerGain, p->originalCritHurtScaler, [&] { return p->critHurtScaler(); },
           [&](float v) { p->SetCritHurtScaler(v); });
  RaiseFor(physicalHurtScalerGain, p->originalPhysicalHurtScaler, [&] { return p->physicalHurtScaler(); },
           [&](float v) { p->SetPhysicalHurtScaler(v); });
  RaiseFor(magicalHurtScalerGain, p->originalMagicalHurtScaler, [&] { return p->magicalHurtScaler(); },
           [&](float v) { p->SetMagicalHurtScaler(v); });

  change.extraGoldChange = RaiseFor(extraGoldGain, p->originalExtraGold, [&] { return p->extraGold(); },
                                 [&](int v) { p->SetExtraGold(v); });
  change.extraExperienceChange = RaiseFor(extraExperienceGain, p->originalExtraExperience,
                                       [&] { return p->extraExperience(); }, [&](int v) { p->SetExtraExperience(v); });
  // Raised after the heals above: with recovery 10, a heal of 20 and a recovery gain of 5, this
  // use heals 30 and the next one 35.
  change.healthRecoveryChange = RaiseFor(healthRecoveryGain, p->originalHealthRecovery,
                                      [&] { return p->healthRecovery(); }, [&](int v) { p->SetHealthRecovery(v); });
  change.magicRecoveryChange = RaiseFor(magicRecoveryGain, p->originalMagicRecovery, [&] { return p->magicRecovery(); },
                                     [&](int v) { p->SetMagicRecovery(v); });
  return change;
}

}  // namespace Quillmere
