#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "model/Agent.h"
#include "model/Consumables.h"
#include "model/ItemEnums.h"
#include "model/MyTowards.h"
#include "model/PropertyGemstone.h"
#include "model/SkillModel.h"
#include "model/SkillScroll.h"
#include "model/SpecialItem.h"

namespace Quillmere {

struct PlayerData;

// The one player: an agent on the scene object "Player" that lives for the whole run,
// with its bag, equipment slots, skills, gold, experience, floors and learning counters.
// Everything reaches it through Player::mainPlayer().
class Player : public Agent {
  ENGINE_COMPONENT(Player)
 public:
  static constexpr int kEquipmentSlotCount = 7;
  static constexpr int kTitleCount = 6;

  AttackSpeed originalAttackSpeed = AttackSpeed::Slow;
  AttackSpeed attackSpeed = AttackSpeed::Slow;
  int experience = 0;
  int totalGold = 0;
  // The bag's display order: every carried entry but the equipped pieces.
  std::vector<std::shared_ptr<Item>> allItemsInBag;
  std::vector<std::shared_ptr<Consumables>> allConsumablesInBag;
  std::vector<std::shared_ptr<PropertyGemstone>> allPropertyGemstonesInBag;
  std::vector<std::shared_ptr<SkillScroll>> allSkillScrollsInBag;
  std::vector<std::shared_ptr<SpecialItem>> allSpecialItemsInBag;
  std::vector<char> allCollectedCharacters;
  // Entry f is the level file floor f uses; 51 entries once dealt.
  std::vector<int> mapIndexRecord;
  std::vector<std::string> spellRecord;
  int currentLevelIndex = 0;
  int maxUnlockLevelIndex = 0;
  std::vector<int> unusedPuzzleIds;
  bool isNewPlayer = false;
  std::vector<engine::Handle<Skill>> allLearnedSkills;
  std::vector<SkillModel> allLearnedSkillsRecord;
  int skillNumLeft = 0;
  int maxSkillCount = 6;
  int luckInOpenTreasure = 0;
  int luckInMonsterTreasure = 0;
  int extraLuckInOpenTreasure = 0;
  int extraLuckInMonsterTreasure = 0;
  int maxSimpleWordContinuousRightRecord = 0;
  int simpleWordContinuousRightRecord = 0;
  std::array<bool, kTitleCount> titleQualificationsOfSimple{};
  int maxMediumWordContinuousRightRecord = 0;
  int mediumWordContinuousRightRecord = 0;
  std::array<bool, kTitleCount> titleQualificationsOfMedium{};
  int maxMasterWordContinuousRightRecord = 0;
  int masterWordContinuousRightRecord = 0;
  std::array<bool, kTitleCount> titleQualificationsOfMaster{};
  int totalLearnedWordCount = 0;
  int totalUngraspWordCount = 0;
  bool needChooseDifficulty = false;
  int totaldefeatMonsterCount = 0;
  int learnedWordsCountInCurrentExplore = 0;
  int correctWordsCountInCurrentExplore = 0;
  std::string currentExploreStartDateString;
  bool canSave = false;
  engine::Vector3 savePosition{-1, -1, -1};
  MyTowards saveTowards = MyTowards::Up;

  // The player of the scene object "Player"; null when there is none.
  static Player* mainPlayer();

  // Bag.
  int maxBagCount() const;
  bool CheckBagFull(const std::shared_ptr<Item>& item) const;
  void AddItem(const std::shared_ptr<Item>& item, int index);
  bool RemoveItem(const std::shared_ptr<Item>& item, int removeCount);
  bool CheckItemExistInBag(const std::shared_ptr<Item>& item) const;
  int GetItemIndexInBag(const std::shared_ptr<Item>& item) const;
  void ArrangeBagItems();

  // Equipment slots.
  int GetEquipmentIndexInPanel(const std::shared_ptr<Equipment>& equipment) const;
  std::shared_ptr<Equipment> GetEquipedEquipment(int itemId) const;
  std::vector<std::shared_ptr<Equipment>> GetAllEquipedEquipment() const;
  PropertyChange EquipEquipment(const std::shared_ptr<Equipment>& equipment, int equipmentIndexInPanel);
  PropertyChange UnloadEquipment(const std::shared_ptr<Equipment>& equipment, int equipmentIndexInPanel, int indexInBag);

  float attackInterval() const override;
  PropertyChange ResetBattleAgentProperties(bool toOriginalState) override;

  // Loading, floors and progression.
  // Loads the player from a saved record; source names the file in the log lines of
  // entries that are skipped or defaulted.
  void SetUpPlayerWithPlayerData(const PlayerData* playerData, const std::string& source = "PlayerData.json");
  void InitializeMapIndex();
  int GetMapIndex();
  int upgradeExprience() const { return (2 * agentLevel + 100) * agentLevel; }
  bool LevelUpIfExperienceEnough();
  void ClearCollectedCharacters() { allCollectedCharacters.clear(); }
  int GetAnUnusedPuzzleId();
  void LoseEquipmentsAndExperienceAndGoldWhenDie();

  // Skills.
  PropertyChange LearnSkill(int skillId);
  PropertyChange UpgradeSkill(Skill* skill);
  PropertyChange ForgetSkill(Skill* skill);
  bool CheckSkillHasLearned(const Skill* skill) const;
  bool CheckSkillHasLearned(int skillId) const;
  bool CheckSkillFull() const;
  void AddSkill(Skill* skill);
  void RemoveSkill(Skill* skill);
  void ClearAttachedSkills();

 private:
  static inline engine::Handle<Player> mPlayerSingleton;
  bool HasSlots() const { return allEquipedEquipments.size() == kEquipmentSlotCount; }
  bool ValidSlot(int slot) const { return HasSlots() && slot >= 0 && slot < kEquipmentSlotCount; }
  void InsertIntoDisplayList(std::shared_ptr<Item> item, int index);
  void RemoveFromDisplayList(const Item* item);
  // Plays an effect through the service root's sound manager when there is one.
  static void PlaySound(const std::string& audioName);
  // In exploration: redraws the status plane; in a fight also rebuilds the trigger lists
  // and, for a weapon, re-arms the attack with the new weapon's animations.
  void AfterEquipmentChange(const Equipment& piece);
};

}  // namespace Quillmere
