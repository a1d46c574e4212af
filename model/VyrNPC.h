#pragma once
#include <string>
#include <vector>

#include "model/VyrDialogGroup.h"
#include "model/VyrNPCChatRecord.h"
#include "model/VyrNPCGoodsGroup.h"
#include "model/VyrPropertyPromotion.h"

namespace Quillmere {

class Player;

// A non-player character: the services it offers, its greetings and dialog groups, its
// goods per band of five floors, the floors it travels to and the skills it teaches,
// plus the state of one visit (goods on sale, a skill taught). Read from "NPC_<id>.json";
// while the player stays on a floor the floor's record holds it whole.
struct VyrNPC {
  int npcId = 0;
  std::string npcName;
  bool isChatTriggered = false;
  bool isTradeTriggered = false;
  bool isTransportTriggered = false;
  bool isLearnSkillTriggered = false;
  bool isPropertyPromotionTriggered = false;
  bool isAddGemStoneTriggered = false;
  std::vector<VyrPropertyPromotion> propertyPromotionList;
  std::vector<VyrDialogGroup> levelDefiniteDialogGroups;
  std::vector<VyrDialogGroup> levelUndefiniteDialogGroups;
  std::vector<int> transportLevelList;
  std::vector<VyrNPCGoodsGroup> npcGoodsGroupList;
  std::vector<VyrDialog> regularGreetings;
  bool saveOnChange = false;
  std::vector<VyrNPCGoods> goodsInSellRecord;
  std::vector<int> npcSkillIds;
  bool hasTeachedASkill = false;

  template <class V> void Fields(V& v) {
    v("npcId", npcId);
    v("npcName", npcName);
    v("isChatTriggered", isChatTriggered);
    v("isTradeTriggered", isTradeTriggered);
    v("isTransportTriggered", isTransportTriggered);
    v("isLearnSkillTriggered", isLearnSkillTriggered);
    v("isPropertyPromotionTriggered", isPropertyPromotionTriggered);
    v("isAddGemStoneTriggered", isAddGemStoneTriggered);
    v("propertyPromotionList", propertyPromotionList);
    v("levelDefiniteDialogGroups", levelDefiniteDialogGroups);
    v("levelUndefiniteDialogGroups", levelUndefiniteDialogGroups);
    v("transportLevelList", transportLevelList);
    v("npcGoodsGroupList", npcGoodsGroupList);
    v("regularGreetings", regularGreetings);
    v("saveOnChange", saveOnChange);
    v("goodsInSellRecord", goodsInSellRecord);
    v("npcSkillIds", npcSkillIds);
    v("hasTeachedASkill", hasTeachedASkill);
  }

  // The floors of transportLevelList, in order, within maxUnlockLevelIndex - 10 to
  // maxUnlockLevelIndex and other than the current floor.
  std::vector<int> GetValidTravelLevelIds(int maxUnlockLevelIndex, int currentLevelIndex) const;
  // The forms below read the main player's floors and the catalogue's chat records; without
  // a player (or a catalogue) they offer nothing and find nothing finished.
  std::vector<int> GetValidTravelLevelIds() const;
  const VyrDialogGroup* FindQulifiedDialogGroup(const Player& player);
  bool CheckDialogGroupFinished(const VyrDialogGroup& dialogGroup) const;
  std::vector<VyrNPCGoods>& GetCurrentLevelGoods();

  // The group to play on this floor: the first group bound to it unless that one is
  // finished, else a random floor-free group. Kept in the dialog-group record; null (and
  // an empty record) when there is no floor-free group to fall back on.
  const VyrDialogGroup* FindQulifiedDialogGroup(int currentLevelIndex, const std::vector<VyrNPCChatRecord>& chatRecords);
  bool CheckDialogGroupFinished(const VyrDialogGroup& dialogGroup, const std::vector<VyrNPCChatRecord>& chatRecords) const;

  // The goods on sale this visit, drawn once: one random offer of each non-empty slot of
  // the floor's band (floor / 5). A band beyond the list offers nothing.
  std::vector<VyrNPCGoods>& GetCurrentLevelGoods(int currentLevelIndex);
  // Adds one offer drawn from the list; an empty list adds nothing.
  void GenerateRandomGoods(const std::vector<VyrNPCGoods>& possibleGoods);
  // Removes the offer at the index; an index outside the list is ignored.
  void SoldGoods(int goodsIndex);

 private:
  VyrDialogGroup dialogGroupRecord;
  bool isGoodsInitialized = false;
};

}  // namespace Quillmere
