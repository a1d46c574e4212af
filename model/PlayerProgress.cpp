// Loading, floors, levels, skills, puzzles and the losses on death of the one player.
#include <algorithm>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "foundation/CommonData.h"
#include "foundation/Rounding.h"
#include "model/KeptRatio.h"
#include "model/ModelDataSource.h"
#include "model/Player.h"
#include "model/PlayerData.h"
#include "battle/BattlePlayerController.h"
#include "battle/SkillGenerator.h"
#include "explore/ExploreManager.h"
#include "explore_ui/ExploreUICotroller.h"

namespace Quillmere {

namespace {

// Indices start at 0, so the count is one more than the highest index. InitializeMapIndex deals
// exactly 51 entries, and the load's size check relies on the two agreeing.
constexpr int kFloorCount = CommonData::maxLevelIndex + 1;

// Builds lines such as "PlayerData.json: /currentLevelIndex is outside 0 to 50; 0 used"; callers
// pass the field path without its leading slash.
void Warn(const std::string& source, const std::string& field, const std::string& what) {
  engine::Log::Warning(source + ": /" + field + " " + what);
}

// Used for floor numbers and for the level file indices in mapIndexRecord, since both run over the
// same range.
bool IsFloor(int index) { return index >= 0 && index <= CommonData::maxLevelIndex; }

// Shared copies of a record's items; stacks of no units are dropped.
template <class T>
std::vector<std::shared_ptr<T>> TakeItems(const std::vector<T>& list, bool stacks, const std::string& source,
                                          const char* field) {
  // New objects are made, so later changes such as clearing an equiped flag affect the player's
  // items and not the record.
  std::vector<std::shared_ptr<T>> out;
  for (size_t i = 0; i < list.size(); ++i) {
    // Stops an empty stack from taking a bag place. Repair turns negative counts into 0, so those
    // entries end here as well. With stacks false the count is not looked at.
    if (stacks && list[i].itemCount <= 0) {
      Warn(source, std::string(field) + "/" + std::to_string(i) + "/itemCount", "is not positive; entry skipped");
      continue;
    }
    out.push_back(std::make_shared<T>(list[i]));
  }
  return out;
}

// The display list shares the objects with the typed list, so a count changed through one is seen
// through the other.
template <class T>
void AppendAll(std::vector<std::shared_ptr<Item>>& display, const std::vector<std::shared_ptr<T>>& list) {
  display.insert(display.end(), list.begin(), list.end());
}

// Compares the stored pointers and removes every match; a skill that is not in the list leaves it
// unchanged, so callers need no test first.
template <class T>
void EraseHandle(std::vector<engine::Handle<T>>& list, const Skill* skill) {
  std::erase_if(list, [&](const engine::Handle<T>& h) { return h.Raw() == skill; });
}

}  // namespace

// The order matters: items come before slots, slots before the display list, and skills before the
// final property reset. Values that do not fit are replaced or dropped with a warning instead of
// failing the load. A null record leaves the player as it was.
void Player::SetUpPlayerWithPlayerData(const PlayerData* data, const std::string& source) {
  engine::Log::Info("set up player data");
  if (!data) return;
  const PlayerData& d = *data;

  agentName = d.agentName;
  agentLevel = d.agentLevel;
  originalMaxHealth = d.originalMaxHealth;
  originalMaxMana = d.originalMaxMana;
  originalAttack = d.originalAttack;
  originalMagicAttack = d.originalMagicAttack;
  originalArmor = d.originalArmor;
  originalMagicResist = d.originalMagicResist;
  originalArmorDecrease = d.originalArmorDecrease;
  originalMagicResistDecrease = d.originalMagicResistDecrease;
  originalMoveSpeed = d.originalMoveSpeed;
  originalCrit = d.originalCrit;
  originalDodge = d.originalDodge;
  originalExtraGold = d.originalExtraGold;
  originalExtraExperience = d.originalExtraExperience;
  originalPhysicalHurtScaler = d.originalPhysicalHurtScaler;
  originalMagicalHurtScaler = d.originalMagicalHurtScaler;
  originalCritHurtScaler = d.originalCritHurtScaler;
  originalHealthRecovery = d.originalHealthRecovery;
  originalMagicRecovery = d.originalMagicRecovery;
  originalAttackSpeed = d.originalAttackSpeed;

  // The maxima go in first, so health and mana are set against the loaded maximum and not the one
  // left from before.
  SetMaxHealth(d.maxHealth);
  SetMaxMana(d.maxMana);
  SetHealth(d.health);
  SetMana(d.mana);
  SetAttack(d.attack);
  SetMagicAttack(d.magicAttack);
  attackSpeed = d.attackSpeed;
  SetMoveSpeed(d.moveSpeed);
  SetArmor(d.armor);
  SetMagicResist(d.magicResist);
  SetArmorDecrease(d.armorDecrease);
  SetMagicResistDecrease(d.magicResistDecrease);
  SetCrit(d.crit);
  SetDodge(d.dodge);
  SetCritHurtScaler(d.critHurtScaler);
  SetPhysicalHurtScaler(d.physicalHurtScaler);
  SetMagicalHurtScaler(d.magicalHurtScaler);
  SetExtraGold(d.extraGold);
  SetExtraExperience(d.extraExperience);
  SetHealthRecovery(d.healthRecovery);
  SetMagicRecovery(d.magicRecovery);

  allEquipmentsInBag = TakeItems(d.allEquipmentsInBag, false, source, "allEquipmentsInBag");
  allConsumablesInBag = TakeItems(d.allConsumablesInBag, true, source, "allConsumablesInBag");
  allPropertyGemstonesInBag = TakeItems(d.allPropertyGemstonesInBag, true, source, "allPropertyGemstonesInBag");
  allSkillScrollsInBag = TakeItems(d.allSkillScrollsInBag, false, source, "allSkillScrollsInBag");
  allSpecialItemsInBag = TakeItems(d.allSpecialItemsInBag, true, source, "allSpecialItemsInBag");
  allLearnedSkillsRecord = d.allLearnedSkillsRecord;
  mapIndexRecord = d.mapIndexRecord;
  spellRecord = d.spellRecord;
  unusedPuzzleIds = d.unusedPuzzleIds;

  // Slots from the equipped flags; a piece that loses its slot to a later one, or names
  // no slot, goes back to the bag.
  allEquipedEquipments.assign(kEquipmentSlotCount, nullptr);
  // Each slot gets its own placeholder object; passing one to assign would make all seven slots
  // share it. A slot counts as empty while its itemId is below 0, so slots are tested by id and
  // not for null.
  for (auto& slot : allEquipedEquipments) slot = std::make_shared<Equipment>();
  for (size_t i = 0; i < allEquipmentsInBag.size(); ++i) {
    const auto& piece = allEquipmentsInBag[i];
    if (!piece->equiped) continue;
    // The equipment type's number is the slot index, so reordering the enum would move saved
    // pieces to other slots.
    int slot = static_cast<int>(piece->equipmentType);
    if (slot < 0 || slot > static_cast<int>(EquipmentType::Ring)) {
      Warn(source, "allEquipmentsInBag/" + std::to_string(i) + "/equipmentType", "names no slot; piece unequipped");
      piece->equiped = false;
      continue;
    }
    // Rings have two slots, the type's own and slot 6. Of three worn rings, the first takes its
    // own slot, the second takes slot 6, and the third also goes to slot 6 and sends the second
    // back to the bag.
    if (piece->equipmentType == EquipmentType::Ring && allEquipedEquipments[slot]->itemId >= 0) slot = 6;
    if (auto& displaced = allEquipedEquipments[slot]; displaced->itemId >= 0) {
      Warn(source, "allEquipmentsInBag/" + std::to_string(i) + "/equiped", "takes an occupied slot; earlier piece unequipped");
      // Clearing the flag is what returns the piece to the bag, because the display list below is
      // filled from pieces that are not equiped.
      displaced->equiped = false;
    }
    allEquipedEquipments[slot] = piece;
  }

  currentLevelIndex = d.currentLevelIndex;
  maxUnlockLevelIndex = d.maxUnlockLevelIndex;
  // A bad index falls back to the first floor and is not moved to the nearest one: 60 becomes 0,
  // not 50.
  if (!IsFloor(currentLevelIndex)) {
    Warn(source, "currentLevelIndex", "is outside 0 to 50; 0 used");
    currentLevelIndex = 0;
  }
  if (!IsFloor(maxUnlockLevelIndex)) {
    Warn(source, "maxUnlockLevelIndex", "is outside 0 to 50; 0 used");
    maxUnlockLevelIndex = 0;
  }
  // An empty record is accepted without a warning, since GetMapIndex deals it when first asked.
  // Otherwise one bad entry has the whole record dealt again, which gives the floors a new random
  // order.
  if (!mapIndexRecord.empty() &&
      (mapIndexRecord.size() != kFloorCount || !std::all_of(mapIndexRecord.begin(), mapIndexRecord.end(), IsFloor))) {
    Warn(source, "mapIndexRecord", "is not 51 floors in 0 to 50; dealt again");
    InitializeMapIndex();
  }
  const int puzzleCount = ModelDataSource::Current().puzzleCount();
  // With 100 puzzles, ids 0 to 99 stay. If nothing is left, the next GetAnUnusedPuzzleId refills
  // the pool.
  if (std::erase_if(unusedPuzzleIds, [&](int id) { return id < 0 || id >= puzzleCount; }) > 0)
    Warn(source, "unusedPuzzleIds", "holds ids outside the puzzle table; they were dropped");

  totalGold = d.totalGold;
  experience = d.experience;
  isNewPlayer = d.isNewPlayer;
  needChooseDifficulty = d.needChooseDifficulty;
  skillNumLeft = d.skillNumLeft;
  luckInOpenTreasure = d.luckInOpenTreasure;
  luckInMonsterTreasure = d.luckInMonsterTreasure;
  // The extra luck values are not part of the record, so they are cleared here to keep values of
  // the previous state from carrying over.
  extraLuckInOpenTreasure = 0;
  extraLuckInMonsterTreasure = 0;
  maxSimpleWordContinuousRightRecord = d.maxSimpleWordContinuousRightRecord;
  simpleWordContinuousRightRecord = d.simpleWordContinuousRightRecord;
  titleQualificationsOfSimple = d.titleQualificationsOfSimple;
  maxMediumWordContinuousRightRecord = d.maxMediumWordContinuousRightRecord;
  mediumWordContinuousRightRecord = d.mediumWordContinuousRightRecord;
  titleQualificationsOfMedium = d.titleQualificationsOfMedium;
  maxMasterWordContinuousRightRecord = d.maxMasterWordContinuousRightRecord;
  masterWordContinuousRightRecord = d.masterWordContinuousRightRecord;
  titleQualificationsOfMaster = d.titleQualificationsOfMaster;
  // Word counts come from the word data itself, so the record's own two totals are not used.
  totalLearnedWordCount = ModelDataSource::Current().learnedWordCount();
  totalUngraspWordCount = ModelDataSource::Current().ungraspedWordCount();
  totaldefeatMonsterCount = d.totaldefeatMonsterCount;
  learnedWordsCountInCurrentExplore = d.learnedWordsCountInCurrentExplore;
  correctWordsCountInCurrentExplore = d.correctWordsCountInCurrentExplore;
  currentExploreStartDateString = d.currentExploreStartDateString;
  savePosition = d.savePosition;
  saveTowards = d.saveTowards;
  if (static_cast<int>(saveTowards) < 0 || static_cast<int>(saveTowards) > static_cast<int>(MyTowards::Right)) {
    Warn(source, "saveTowards", "is no facing; Up used");
    saveTowards = MyTowards::Up;
  }

  // Statuses are not saved; those from before the load must not stay on the player.
  allStatus.clear();

  // Must follow the slot pass, which may still clear equiped flags. The order is unworn equipment,
  // consumables, gemstones, scrolls, then special items, whatever order the bag showed when it was
  // saved.
  allItemsInBag.clear();
  for (const auto& piece : allEquipmentsInBag)
    if (!piece->equiped) allItemsInBag.push_back(piece);
  AppendAll(allItemsInBag, allConsumablesInBag);
  AppendAll(allItemsInBag, allPropertyGemstonesInBag);
  AppendAll(allItemsInBag, allSkillScrollsInBag);
  AppendAll(allItemsInBag, allSpecialItemsInBag);

  // Each skill is learned once: a repeated id, or one without a template, is dropped.
  ClearAttachedSkills();
  // Collects the accepted records, so that the saved list ends up matching the skills that were
  // really created.
  std::vector<SkillModel> learned;
  std::set<int> learnedIds;
  for (size_t i = 0; i < allLearnedSkillsRecord.size(); ++i) {
    // A copy, so a corrected level is what gets generated and kept.
    SkillModel record = allLearnedSkillsRecord[i];
    const std::string field = "allLearnedSkillsRecord/" + std::to_string(i) + "/skillId";
    if (record.skillLevel < 1) {
      Warn(source, "allLearnedSkillsRecord/" + std::to_string(i) + "/skillLevel", "is below 1; level 1 used");
      record.skillLevel = 1;
    }
    // The id is noted before its template is looked up, and the first record wins: id 3 at level 2
    // followed by id 3 at level 5 leaves level 2.
    if (!learnedIds.insert(record.skillId).second) {
      Warn(source, field, "repeats a learned skill; dropped");
    } else if (Skill* skill = SkillGenerator::GenerateSkill(record.skillId, record.skillLevel)) {
      AddSkill(skill);
      learned.push_back(record);
    } else {
      Warn(source, field, "has no skill template; skill dropped");
    }
  }
  // Replaced only after the loop, which still reads the old list.
  allLearnedSkillsRecord = std::move(learned);

  // Runs last, when the worn pieces, cleared statuses and attached passive skills are all in
  // place.
  ResetBattleAgentProperties(false);
}

// Shuffles level files within small groups, so a floor gets a file from its own group: floors 0 to
// 4 share files 0 to 4, floors 5 to 9 files 5 to 9, and so on. Floors 49 and 50 have fixed files.
void Player::InitializeMapIndex() {
  mapIndexRecord.clear();
  std::vector<int> pool;
  for (int i = 0; i < 49; ++i) pool.push_back(i);
  auto deal = [&](int groupSize) {
    for (int n = groupSize; n >= 1; --n) {
      // The upper bound is exclusive. The group's undealt files sit at the front of the pool: if
      // the first draw takes 2 from 0 to 4, the next picks among 0, 1, 3 and 4, and 5 is out of
      // reach until the group is done.
      int i = engine::Random::Range(0, n);
      mapIndexRecord.push_back(pool[i]);
      pool.erase(pool.begin() + i);
    }
  };
  // Nine groups of five and one of four use up the 49 pooled files; with the two fixed entries
  // that makes 51.
  for (int group = 0; group < 9; ++group) deal(5);
  deal(4);
  mapIndexRecord.push_back(49);
  mapIndexRecord.push_back(50);
}

int Player::GetMapIndex() {
  if (mapIndexRecord.empty()) InitializeMapIndex();
  // A floor outside the record gets level file 0 instead of reading past the end.
  if (currentLevelIndex < 0 || currentLevelIndex >= static_cast<int>(mapIndexRecord.size())) return 0;
  return mapIndexRecord[currentLevelIndex];
}

// Raises one level per call and keeps the surplus: at level 1 with 150 experience, 102 is spent
// and 48 remains. Base and current values rise by the same amounts, so no property reset is
// needed.
bool Player::LevelUpIfExperienceEnough() {
  const int needed = upgradeExprience();
  if (experience < needed) return false;
  // Both are read before the maximum changes, because health is then rescaled to keep its share:
  // 50 of 100 becomes 55 of 110.
  const int oldMaxHealth = maxHealth(), oldHealth = health();
  originalMaxHealth += 10;
  SetMaxHealth(maxHealth() + 10);
  SetHealth(KeptRatioCut(oldHealth, oldMaxHealth, maxHealth()));
  originalAttack += 1;
  SetAttack(attack() + 1);
  originalArmor += 1;
  SetArmor(armor() + 1);
  originalMagicAttack += 1;
  SetMagicAttack(magicAttack() + 1);
  originalMagicResist += 1;
  SetMagicResist(magicResist() + 1);
  experience -= needed;
  skillNumLeft += 1;
  agentLevel += 1;
  return true;
}

// Draws at random without repeats until the pool is used up, then starts over with the full table.
// With no puzzles at all it returns 0.
int Player::GetAnUnusedPuzzleId() {
  if (unusedPuzzleIds.empty())
    for (int i = 0; i < ModelDataSource::Current().puzzleCount(); ++i) unusedPuzzleIds.push_back(i);
  if (unusedPuzzleIds.empty()) return 0;
  int index = engine::Random::Range(0, static_cast<int>(unusedPuzzleIds.size()));
  int id = unusedPuzzleIds[index];
  unusedPuzzleIds.erase(unusedPuzzleIds.begin() + index);
  return id;
}

void Player::LoseEquipmentsAndExperienceAndGoldWhenDie() {
  std::vector<std::shared_ptr<Equipment>> equipped = GetAllEquipedEquipment();
  // One worn piece picked at random is lost; the test keeps an empty list from being indexed.
  if (!equipped.empty()) RemoveItem(equipped[engine::Random::Range(0, static_cast<int>(equipped.size()))], 1);
  // Only the progress towards the next level is lost, since agentLevel stays. Gold is halved, so
  // 100 becomes 50.
  experience = 0;
  totalGold = RoundToInt(static_cast<float>(totalGold) * 0.5f);
}

// Adds the skill at level 1 and spends no skill points. Whether it is already learned or the
// skills are full is not tested here; CheckSkillHasLearned and CheckSkillFull answer that. An
// unknown id is logged and changes nothing.
PropertyChange Player::LearnSkill(int skillId) {
  Skill* skill = SkillGenerator::GenerateSkill(skillId, 1);
  if (!skill) {
    engine::Log::Error("no skill template with id " + std::to_string(skillId));
    return {};
  }
  allLearnedSkillsRecord.emplace_back(skillId, 1);
  AddSkill(skill);
  // The reset comes after AddSkill so that the new passive is already attached; other skill types
  // return an empty change.
  return skill->skillType == SkillType::PermanentPassive ? ResetBattleAgentProperties(false) : PropertyChange();
}

PropertyChange Player::UpgradeSkill(Skill* skill) {
  if (!skill) return {};
  PlaySound(CommonData::skillUpgradeAudioName);
  // The price is the level before the increment: level 1 to 2 costs 1 point and 2 to 3 costs 2.
  // The balance is not checked, so the caller must make sure it suffices.
  skillNumLeft -= skill->skillLevel;
  skill->skillLevel += 1;
  // The record is what gets saved, so its level has to rise together with the skill's.
  for (SkillModel& record : allLearnedSkillsRecord)
    if (record.skillId == skill->skillId) {
      record.skillLevel += 1;
      break;
    }
  return skill->skillType == SkillType::PermanentPassive ? ResetBattleAgentProperties(false) : PropertyChange();
}

PropertyChange Player::ForgetSkill(Skill* skill) {
  if (!skill) return {};
  auto record = std::find_if(allLearnedSkillsRecord.begin(), allLearnedSkillsRecord.end(),
                             [&](const SkillModel& m) { return m.skillId == skill->skillId; });
  // RemoveSkill only clears the attached lists, so the learned list is handled here.
  EraseHandle(allLearnedSkills, skill);
  if (record != allLearnedSkillsRecord.end()) allLearnedSkillsRecord.erase(record);
  RemoveSkill(skill);
  // Reaching level L costs L * (L - 1) / 2 points, and half of that is returned, rounded down:
  // level 4 cost 6 and returns 3, level 3 cost 3 and returns 1, levels 1 and 2 return 0.
  skillNumLeft += skill->skillLevel * (skill->skillLevel - 1) / 4;
  PropertyChange change =
      skill->skillType == SkillType::PermanentPassive ? ResetBattleAgentProperties(false) : PropertyChange();
  // In a fight the skill's button leaves the fight plane.
  if (ExploreManager* em = ExploreManager::Instance()) {
    BattlePlayerController* bp = em->battlePlayerCtr.Get();
    if (bp && bp->isInFight && em->expUICtr) em->expUICtr->RemoveActiveSkillButton(skill);
  }
  // Destroyed last, because the refund, the property reset and the button removal still use the
  // skill.
  if (engine::Engine* engine = engine::Engine::Current()) engine->scene().Destroy(skill->gameObject());
  return change;
}

bool Player::CheckSkillHasLearned(const Skill* skill) const { return skill && CheckSkillHasLearned(skill->skillId); }

bool Player::CheckSkillHasLearned(int skillId) const {
  // A handle is tested before use, since its skill may already be gone.
  return std::any_of(allLearnedSkills.begin(), allLearnedSkills.end(),
                     [&](const engine::Handle<Skill>& h) { return h && h->skillId == skillId; });
}

bool Player::CheckSkillFull() const { return static_cast<int>(allLearnedSkills.size()) >= maxSkillCount; }

void Player::AddSkill(Skill* skill) {
  if (!skill) return;
  // Keeps a skill from being attached twice, and ignores one whose class does not match its
  // skillType. The learned list below has no such check, so each call adds an entry there.
  auto addOnce = [&](auto& list, auto* typed) {
    if (!typed) return;
    if (std::none_of(list.begin(), list.end(), [&](const auto& h) { return h.Raw() == typed; })) list.emplace_back(typed);
  };
  switch (skill->skillType) {
    case SkillType::Active: addOnce(attachedActiveSkills, dynamic_cast<ActiveSkill*>(skill)); break;
    case SkillType::PermanentPassive:
      addOnce(attachedPermanentPassiveSkills, dynamic_cast<PermanentPassiveSkill*>(skill));
      break;
    case SkillType::TriggeredPassive: addOnce(attachedTriggeredSkills, dynamic_cast<TriggeredPassiveSkill*>(skill)); break;
  }
  allLearnedSkills.emplace_back(skill);
  if (engine::Transform* container = skillsContainer.Get()) {
    engine::Transform* t = skill->transform();
    // The parent is set without keeping the world position, and the local values are then reset so
    // the skill sits exactly on the container.
    t->SetParent(container, false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalRotation(0);
    t->SetLocalScale({1, 1, 1});
  }
}

// Detaches the skill from the player but leaves the learned list, the saved record and the scene
// object alone; ForgetSkill deals with those.
void Player::RemoveSkill(Skill* skill) {
  if (!skill) return;
  EraseHandle(attachedActiveSkills, skill);
  EraseHandle(attachedPermanentPassiveSkills, skill);
  if (auto* triggered = dynamic_cast<TriggeredPassiveSkill*>(skill)) {
    EraseHandle(attachedTriggeredSkills, skill);
    // The controller keeps its own entry for triggered skills, which has to go as well.
    if (BattleAgentController* controller = battleAgentCtr()) controller->RemoveTriggeredSkillExcutor(triggered);
  }
}

// The scene objects are reached through allLearnedSkills, so they are destroyed before the list is
// cleared. allLearnedSkillsRecord is left alone on purpose: the load calls this and then rebuilds
// the skills from that record.
void Player::ClearAttachedSkills() {
  if (engine::Engine* engine = engine::Engine::Current())
    for (const auto& skill : allLearnedSkills)
      if (Skill* s = skill.Get()) engine->scene().Destroy(s->gameObject());
  allLearnedSkills.clear();
  attachedActiveSkills.clear();
  attachedPermanentPassiveSkills.clear();
  attachedTriggeredSkills.clear();
}

}  // namespace Quillmere
