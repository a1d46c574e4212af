/*
 * Keeps the player's bag, worn equipment and battle values in step. An item sits in the list of
 * its kind and, unless worn, also in the display list allItemsInBag; both point to the same
 * object, so they have to change together. Worn pieces stay in allEquipmentsInBag and leave only
 * the display list. Equipping and unloading change the slot first, then recompute every property
 * from the base values, and last tell the explore and battle controllers.
 */
#include "model/Player.h"

#include "battle/BattlePlayerController.h"
#include "explore/ExploreManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "foundation/CommonData.h"
#include "foundation/GameManager.h"
#include "foundation/SoundManager.h"
#include "foundation/StaticReset.h"
#include "model/ModelDataSource.h"

namespace Quillmere {

namespace {

// Finds the typed entry of a stackable item's id, or the list's end.
template <class T>
auto FindById(std::vector<std::shared_ptr<T>>& list, int itemId) {
  // Null entries are passed over and match no id.
  return std::find_if(list.begin(), list.end(), [&](const auto& e) { return e && e->itemId == itemId; });
}

// Adds to a stack of the same id, or appends the item as a new entry; true when it is new.
template <class T>
bool StackOrAppend(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item) {
  auto it = FindById(list, item->itemId);
  // The stack already held keeps its object and takes over the count, 3 and 2 making 5; the passed
  // object does not enter the list.
  if (it != list.end()) {
    (*it)->itemCount += item->itemCount;
    // Tells AddItem that the stack is on display already and needs no second place.
    return false;
  }
  list.push_back(item);
  return true;
}

// Equipment and skill scrolls fall outside, so each piece or scroll takes a bag place of its own.
bool IsStackable(const Item& item) {
  return dynamic_cast<const Consumables*>(&item) || dynamic_cast<const PropertyGemstone*>(&item) ||
         dynamic_cast<const SpecialItem*>(&item);
}

// One piece's or gemstone's gains, in the order they are added.
struct Gains {
  // The three initialiser lists in ResetBattleAgentProperties are positional, so a member moved or
  // added here has to be moved or added in each of them.
  int maxHealth, maxMana, attack, magicAttack, armor, magicResist, armorDecrease, magicResistDecrease, moveSpeed;
  float crit, dodge, critHurtScaler, physicalHurtScaler, magicalHurtScaler;
  int extraGold, extraExperience, healthRecovery, magicRecovery;
};

// A sum of saved values, held within the int range.
int Sum(int a, int b) {
  // The addition runs in 64 bits, where two ints cannot overflow: 2147483647 + 1 stays 2147483647.
  return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Adds gains one property at a time, so each sum is clamped on its own.
void AddGains(Agent& a, const Gains& g) {
  a.SetMaxHealth(Sum(a.maxHealth(), g.maxHealth));
  a.SetMaxMana(Sum(a.maxMana(), g.maxMana));
  a.SetAttack(Sum(a.attack(), g.attack));
  a.SetMagicAttack(Sum(a.magicAttack(), g.magicAttack));
  a.SetArmor(Sum(a.armor(), g.armor));
  a.SetMagicResist(Sum(a.magicResist(), g.magicResist));
  a.SetArmorDecrease(Sum(a.armorDecrease(), g.armorDecrease));
  a.SetMagicResistDecrease(Sum(a.magicResistDecrease(), g.magicResistDecrease));
  a.SetMoveSpeed(Sum(a.moveSpeed(), g.moveSpeed));
  // Sum guards against int overflow only, so the float values are added directly.
  a.SetCrit(a.crit() + g.crit);
  a.SetDodge(a.dodge() + g.dodge);
  a.SetCritHurtScaler(a.critHurtScaler() + g.critHurtScaler);
  a.SetPhysicalHurtScaler(a.physicalHurtScaler() + g.physicalHurtScaler);
  a.SetMagicalHurtScaler(a.magicalHurtScaler() + g.magicalHurtScaler);
  a.SetExtraGold(Sum(a.extraGold(), g.extraGold));
  a.SetExtraExperience(Sum(a.extraExperience(), g.extraExperience));
  a.SetHealthRecovery(Sum(a.healthRecovery(), g.healthRecovery));
  a.SetMagicRecovery(Sum(a.magicRecovery(), g.magicRecovery));
}

// Gemstones store these gains as whole percents: 5 becomes 0.05. The cast comes before the
// division so that the fraction survives.
float Percent(int value) { return static_cast<float>(value) / 100; }

}  // namespace

// Answers from the cached handle when it can, and otherwise searches the scene for the object
// named "Player". A failed search caches null, which simply makes the next call search again.
// Without a running engine the result is null.
Player* Player::mainPlayer() {
  static bool registered = (RegisterStaticReset([] { mPlayerSingleton = nullptr; }), true);
  (void)registered;
  // A player whose object is being destroyed is not handed out from the cache.
  if (Player* cached = mPlayerSingleton.Get(); cached && !cached->gameObject()->isDestroying()) return cached;
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) return nullptr;
  engine::GameObject* go = engine->scene().Find("Player");
  Player* found = go ? go->GetComponent<Player>() : nullptr;
  mPlayerSingleton = found;
  return found;
}

// Page 3 is asked first, so it gives three pages even if page 2 is reported locked.
int Player::maxBagCount() const {
  ModelDataSource& data = ModelDataSource::Current();
  if (data.bag_3_unlocked()) return 3;
  if (data.bag_2_unlocked()) return 2;
  return 1;
}

// Null counts as full. A stackable item whose id is already on display needs no new place and fits
// even into a full bag; anything else needs a place below pages x singleBagItemVolume.
bool Player::CheckBagFull(const std::shared_ptr<Item>& item) const {
  if (!item) return true;
  if (IsStackable(*item) &&
      std::any_of(allItemsInBag.begin(), allItemsInBag.end(), [&](const auto& e) { return e && e->itemId == item->itemId; }))
    return false;
  return static_cast<int>(allItemsInBag.size()) >= maxBagCount() * CommonData::singleBagItemVolume;
}

// An index outside 0 to the list's size appends, so -1 means the end. Only the display list
// changes here; the list of the item's kind is the caller's part.
void Player::InsertIntoDisplayList(std::shared_ptr<Item> item, int index) {
  if (index < 0 || index > static_cast<int>(allItemsInBag.size())) allItemsInBag.push_back(std::move(item));
  else allItemsInBag.insert(allItemsInBag.begin() + index, std::move(item));
}

// Compares addresses, not ids, so another piece with the same id stays. An item that is not on
// display changes nothing.
void Player::RemoveFromDisplayList(const Item* item) {
  auto it = std::find_if(allItemsInBag.begin(), allItemsInBag.end(), [&](const auto& e) { return e.get() == item; });
  if (it != allItemsInBag.end()) allItemsInBag.erase(it);
}

void Player::AddItem(const std::shared_ptr<Item>& item, int index) {
  if (!item) {
    engine::Log::Error("添加的物品为null");
    return;
  }
  if (auto piece = std::dynamic_pointer_cast<Equipment>(item)) {
    // Each unit becomes a piece of its own with the same rolls.
    const int count = piece->itemCount;
    // The count is read beforehand because the first round sets it to 1. That round keeps the
    // passed object, so the caller's pointer is itself a bag piece; the others are copies. With a
    // count of 3 at index 4 the copies push the original back to 6. A count of 0 adds nothing.
    for (int i = 0; i < count; ++i) {
      auto unit = i == 0 ? piece : std::make_shared<Equipment>(*piece);
      unit->itemCount = 1;
      allEquipmentsInBag.push_back(unit);
      InsertIntoDisplayList(unit, index);
    }
    return;
  }
  // Stays false for a stack that merely grew and for an item of no kind handled below, which then
  // enters no list.
  bool isNewEntry = false;
  if (auto c = std::dynamic_pointer_cast<Consumables>(item)) isNewEntry = StackOrAppend(allConsumablesInBag, c);
  else if (auto g = std::dynamic_pointer_cast<PropertyGemstone>(item)) isNewEntry = StackOrAppend(allPropertyGemstonesInBag, g);
  else if (auto s = std::dynamic_pointer_cast<SpecialItem>(item)) isNewEntry = StackOrAppend(allSpecialItemsInBag, s);
  else if (auto scroll = std::dynamic_pointer_cast<SkillScroll>(item)) {
    // Scrolls do not stack: two with the same id make two entries.
    allSkillScrollsInBag.push_back(scroll);
    isNewEntry = true;
  }
  if (isNewEntry) InsertIntoDisplayList(item, index);
}

// True means that an entry is gone altogether; a stack that only shrank gives false, just as a
// failure does. removeCount matters for stackable items only.
bool Player::RemoveItem(const std::shared_ptr<Item>& item, int removeCount) {
  if (!item) return false;
  if (auto piece = std::dynamic_pointer_cast<Equipment>(item)) {
    // Searched by pointer, since several pieces can share an id while having different rolls.
    auto it = std::find(allEquipmentsInBag.begin(), allEquipmentsInBag.end(), piece);
    if (it != allEquipmentsInBag.end()) {
      // A worn piece also leaves its slot, which gets a blank piece as in UnloadEquipment. The
      // battle values keep its gains until the next ResetBattleAgentProperties.
      if (piece->equiped)
        for (auto& slot : allEquipedEquipments)
          if (slot == piece) slot = std::make_shared<Equipment>();
      allEquipmentsInBag.erase(it);
      RemoveFromDisplayList(piece.get());
      return true;
    }
  } else if (IsStackable(*item)) {
    auto take = [&](auto& list) -> int {  // 1 gone, 0 left, -1 absent
      auto it = FindById(list, item->itemId);
      if (it == list.end()) return -1;
      (*it)->itemCount -= removeCount;
      // Taking more than is held empties the stack: 3 less 5 gives -2, and the entry goes.
      if ((*it)->itemCount > 0) return 0;
      // Has to precede the erase, which invalidates the iterator the pointer is read from.
      RemoveFromDisplayList(it->get());
      list.erase(it);
      return 1;
    };
    // IsStackable has narrowed the item to three kinds, so the last branch is a special item.
    int result = std::dynamic_pointer_cast<Consumables>(item)        ? take(allConsumablesInBag)
                 : std::dynamic_pointer_cast<PropertyGemstone>(item) ? take(allPropertyGemstonesInBag)
                                                                     : take(allSpecialItemsInBag);
    // Only an absent entry, -1, goes on to the error below.
    if (result >= 0) return result == 1;
  } else if (std::dynamic_pointer_cast<SkillScroll>(item)) {
    // Takes the first scroll with this id, which need not be the passed object.
    auto it = FindById(allSkillScrollsInBag, item->itemId);
    if (it != allSkillScrollsInBag.end()) {
      RemoveFromDisplayList(it->get());
      allSkillScrollsInBag.erase(it);
      return true;
    }
  } else {
    return false;
  }
  engine::Log::Error("未找到物品");
  return false;
}

// Equipment has to be the very same piece, and a worn one is off display and so not found. Other
// items match by id, so a freshly made object finds the stack held.
bool Player::CheckItemExistInBag(const std::shared_ptr<Item>& item) const {
  if (!item) return false;
  const bool byIdentity = std::dynamic_pointer_cast<Equipment>(item) != nullptr;
  return std::any_of(allItemsInBag.begin(), allItemsInBag.end(), [&](const auto& e) {
    return byIdentity ? e == item : (e && e->itemId == item->itemId);
  });
}

// Goes by pointer for every kind, so a different object gives -1 even when a stack of its id is
// held. The null test keeps a null argument from matching a null entry.
int Player::GetItemIndexInBag(const std::shared_ptr<Item>& item) const {
  auto it = std::find(allItemsInBag.begin(), allItemsInBag.end(), item);
  return item && it != allItemsInBag.end() ? static_cast<int>(it - allItemsInBag.begin()) : -1;
}

// Reorders the display list only, and items of equal id keep their order. The comparison
// dereferences both entries, so the list must hold no null at this point.
void Player::ArrangeBagItems() {
  std::stable_sort(allItemsInBag.begin(), allItemsInBag.end(),
                   [](const auto& a, const auto& b) { return a->itemId < b->itemId; });
}

// The id test keeps the blank piece of an empty slot from being reported as worn.
int Player::GetEquipmentIndexInPanel(const std::shared_ptr<Equipment>& equipment) const {
  for (size_t i = 0; i < allEquipedEquipments.size(); ++i)
    if (equipment && allEquipedEquipments[i] == equipment && equipment->itemId >= 0) return static_cast<int>(i);
  return -1;
}

// The first match in slot order wins, and a negative id finds nothing.
std::shared_ptr<Equipment> Player::GetEquipedEquipment(int itemId) const {
  for (const auto& piece : allEquipedEquipments)
    if (piece && piece->itemId >= 0 && piece->itemId == itemId) return piece;
  return nullptr;
}

std::vector<std::shared_ptr<Equipment>> Player::GetAllEquipedEquipment() const {
  std::vector<std::shared_ptr<Equipment>> pieces;
  for (const auto& piece : allEquipedEquipments)
    if (piece && piece->itemId >= 0) pieces.push_back(piece);
  return pieces;
}

// Does nothing without a game manager or sound manager, so equipment can change where neither
// exists.
void Player::PlaySound(const std::string& audioName) {
  GameManager* gm = GameManager::Instance();
  if (SoundManager* sound = gm ? gm->soundManager.Get() : nullptr) sound->PlayAudioClip(audioName);
}

// The slot is overwritten, so a piece already in it has to be unloaded first; otherwise it would
// stay off the display list. A null piece or an invalid slot gives an empty change.
PropertyChange Player::EquipEquipment(const std::shared_ptr<Equipment>& equipment, int equipmentIndexInPanel) {
  if (!equipment || !ValidSlot(equipmentIndexInPanel)) return {};
  PlaySound(CommonData::equipmentAudioName);
  equipment->equiped = true;
  allEquipedEquipments[equipmentIndexInPanel] = equipment;
  RemoveFromDisplayList(equipment.get());
  // Comes after the slot assignment, because the recompute reads the gains from the slots.
  PropertyChange change = ResetBattleAgentProperties(false);
  AfterEquipmentChange(*equipment);
  return change;
}

// Undoes EquipEquipment. The slot is emptied without a check of what it holds, so the index has to
// be the piece's own.
PropertyChange Player::UnloadEquipment(const std::shared_ptr<Equipment>& equipment, int equipmentIndexInPanel,
                                       int indexInBag) {
  if (!equipment || !ValidSlot(equipmentIndexInPanel)) return {};
  PlaySound(CommonData::equipmentAudioName);
  equipment->equiped = false;
  InsertIntoDisplayList(equipment, indexInBag);
  // A blank piece, not null, fills the slot, and it does so before the recompute so that the old
  // gains drop out.
  allEquipedEquipments[equipmentIndexInPanel] = std::make_shared<Equipment>();
  PropertyChange change = ResetBattleAgentProperties(false);
  AfterEquipmentChange(*equipment);
  return change;
}

// Called after the recompute, so the status display can show the new values. Outside exploration
// it does nothing, and outside a fight it stops after the display. In a fight the passive skill
// callbacks are set up again, and a new or removed weapon also reschedules the attack, since the
// weapon decides the attack speed.
void Player::AfterEquipmentChange(const Equipment& piece) {
  ExploreManager* em = ExploreManager::Instance();
  if (!em) return;
  em->UpdatePlayerStatusPlane();
  BattlePlayerController* bp = em->battlePlayerCtr.Get();
  if (!bp || !bp->isInFight) return;
  bp->InitTriggeredPassiveSkillCallBacks(bp, bp->enemy.Get());
  if (piece.equipmentType == EquipmentType::Weapon)
    bp->ResetAttackAfterInterval(bp->GetCurrentRoleAnimInfo(), BattlePlayerController::kWeaponChangeDelay);
}

// Seconds between attacks; 1.1 covers the slowest speed and any value not listed.
float Player::attackInterval() const {
  switch (attackSpeed) {
    case AttackSpeed::Medium: return 0.8f;
    case AttackSpeed::Fast: return 0.6f;
    case AttackSpeed::VeryFast: return 0.4f;
    case AttackSpeed::NoInterval: return 0.f;
    default: return 1.1f;
  }
}

// Builds the values in layers: base, worn pieces with their gemstones, permanent passive skills,
// then the changes from skills. Starting from the base each time keeps gear from counting twice:
// base attack 10, weapon 5, gemstone 2 and skill change 3 pass 20 on every call, if no passive
// skill adds to it.
PropertyChange Player::ResetBattleAgentProperties(bool toOriginalState) {
  const Snapshot old = TakeSnapshot();

  SetMaxHealth(originalMaxHealth);
  SetMaxMana(originalMaxMana);
  SetAttack(originalAttack);
  SetMagicAttack(originalMagicAttack);
  SetArmor(originalArmor);
  SetMagicResist(originalMagicResist);
  SetArmorDecrease(originalArmorDecrease);
  SetMagicResistDecrease(originalMagicResistDecrease);
  SetMoveSpeed(originalMoveSpeed);
  SetCrit(originalCrit);
  SetDodge(originalDodge);
  SetExtraGold(originalExtraGold);
  SetExtraExperience(originalExtraExperience);
  SetPhysicalHurtScaler(originalPhysicalHurtScaler);
  SetMagicalHurtScaler(originalMagicalHurtScaler);
  SetCritHurtScaler(originalCritHurtScaler);
  SetHealthRecovery(originalHealthRecovery);
  SetMagicRecovery(originalMagicRecovery);
  attackSpeed = originalAttackSpeed;
  extraLuckInOpenTreasure = 0;
  extraLuckInMonsterTreasure = 0;

  for (const auto& piece : allEquipedEquipments) {
    if (!piece || piece->itemId < 0) continue;
    const Equipment& e = *piece;
    // Attack speed is replaced, not summed; without a weapon the original speed set above remains.
    if (e.equipmentType == EquipmentType::Weapon) attackSpeed = e.attackSpeed;
    AddGains(*this, {e.maxHealthGain, e.maxManaGain, e.attackGain, e.magicAttackGain, e.armorGain, e.magicResistGain,
                     e.armorDecreaseGain, e.magicResistDecreaseGain, e.moveSpeedGain, e.critGain, e.dodgeGain,
                     e.critHurtScalerGain, e.physicalHurtScalerGain, e.magicalHurtScalerGain, e.extraGoldGain,
                     e.extraExperienceGain, e.healthRecoveryGain, e.magicRecoveryGain});
    // Gemstone chances and scalers are whole percents and go through Percent, while the piece's
    // own are added as they stand.
    for (const PropertyGemstone& g : e.attachedPropertyGemstones)
      AddGains(*this, {g.maxHealthGain, g.maxManaGain, g.attackGain, g.magicAttackGain, g.armorGain,
                       g.magicResistGain, g.armorDecreaseGain, g.magicResistDecreaseGain, g.moveSpeedGain,
                       Percent(g.critGain), Percent(g.dodgeGain), Percent(g.critHurtScalerGain),
                       Percent(g.physicalHurtScalerGain), Percent(g.magicalHurtScalerGain), g.extraGoldGain,
                       g.extraExperienceGain, g.healthRecoveryGain, g.magicRecoveryGain});
  }

  // Runs after the equipment, so a passive skill finds values that include the gear. Handles whose
  // skill is gone are passed over.
  for (const auto& skill : attachedPermanentPassiveSkills)
    if (PermanentPassiveSkill* s = skill.Get()) s->AffectAgents(battleAgentCtr(), nullptr);

  AddGains(*this, {maxHealthChangeFromSkill, maxManaChangeFromSkill, attackChangeFromSkill, magicAttackChangeFromSkill,
                   armorChangeFromSkill, magicResistChangeFromSkill, armorDecreaseChangeFromSkill,
                   magicResistDecreaseChangeFromSkill, moveSpeedChangeFromSkill, critChangeFromSkill,
                   dodgeChangeFromSkill, critHurtScalerChangeFromSkill, physicalHurtScalerChangeFromSkill,
                   magicalHurtScalerChangeFromSkill, extraGoldChangeFromSkill, extraExperienceChangeFromSkill,
                   healthRecoveryChangeFromSkill, magicRecoveryChangeFromSkill});
  // Neither chance may end at exactly 0.
  SetCrit(crit() + std::numeric_limits<float>::denorm_min());
  // The smallest positive float lifts 0 just above 0 and is lost in rounding on a chance such as
  // 0.05.
  SetDodge(dodge() + std::numeric_limits<float>::denorm_min());

  return FinishRecompute(old, toOriginalState, true, true);
}

}  // namespace Quillmere
