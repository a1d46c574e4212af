/*
 * Answers what a character offers on the current floor: where it can send the player, which dialog
 * group it plays and what it sells. The forms without explicit floors or records fetch them from
 * the main player and the game's data centre, then hand over to the forms that do the work. Goods
 * are drawn on the first request and kept in goodsInSellRecord, which SoldGoods then shrinks.
 */
#include "model/VyrNPC.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "foundation/GameManager.h"
#include "model/Player.h"

namespace Quillmere {

std::vector<int> VyrNPC::GetValidTravelLevelIds(int maxUnlockLevelIndex, int currentLevelIndex) const {
  std::vector<int> ids;
  // With maxUnlockLevelIndex 12 and current floor 8, the listed floors from 2 to 12 except 8
  // remain.
  for (int level : transportLevelList)
    if (level >= maxUnlockLevelIndex - 10 && level <= maxUnlockLevelIndex && level != currentLevelIndex) ids.push_back(level);
  return ids;
}

const VyrDialogGroup* VyrNPC::FindQulifiedDialogGroup(int currentLevelIndex, const std::vector<VyrNPCChatRecord>& chatRecords) {
  // Only the first group bound to the floor is looked at; once it is finished, a second one for
  // the same floor is not tried.
  auto it = std::find_if(levelDefiniteDialogGroups.begin(), levelDefiniteDialogGroups.end(),
                         [&](const VyrDialogGroup& g) { return g.triggerLevel == currentLevelIndex; });
  const VyrDialogGroup* chosen = nullptr;
  if (it != levelDefiniteDialogGroups.end() && !CheckDialogGroupFinished(*it, chatRecords)) {
    chosen = &*it;
  } else if (!levelUndefiniteDialogGroups.empty()) {
    int count = static_cast<int>(levelUndefiniteDialogGroups.size());
    chosen = &levelUndefiniteDialogGroups[engine::Random::Range(0, count)];
  }
  // The record is a copy, while the returned pointer leads into this character's own lists and
  // lasts only as long as they are unchanged.
  dialogGroupRecord = chosen ? *chosen : VyrDialogGroup{};
  return chosen;
}

bool VyrNPC::CheckDialogGroupFinished(const VyrDialogGroup& dialogGroup, const std::vector<VyrNPCChatRecord>& chatRecords) const {
  return std::any_of(chatRecords.begin(), chatRecords.end(), [&](const VyrNPCChatRecord& r) {
    // Both ids must match, so another character's record with the same group id does not count.
    return r.npcId == npcId && r.npcDialogGroupID == dialogGroup.dialogGroupId;
  });
}

namespace {
const std::vector<VyrNPCChatRecord>& ChatRecordsOfTheRun() {
  // Static, so the returned reference stays valid after the call.
  static const std::vector<VyrNPCChatRecord> none;
  GameManager* gm = GameManager::Instance();
  return gm && gm->gameDataCenter ? gm->gameDataCenter->chatRecords() : none;
}
}  // namespace

std::vector<int> VyrNPC::GetValidTravelLevelIds() const {
  const Player* player = Player::mainPlayer();
  return player ? GetValidTravelLevelIds(player->maxUnlockLevelIndex, player->currentLevelIndex) : std::vector<int>{};
}

const VyrDialogGroup* VyrNPC::FindQulifiedDialogGroup(const Player& player) {
  return FindQulifiedDialogGroup(player.currentLevelIndex, ChatRecordsOfTheRun());
}

bool VyrNPC::CheckDialogGroupFinished(const VyrDialogGroup& dialogGroup) const {
  return CheckDialogGroupFinished(dialogGroup, ChatRecordsOfTheRun());
}

std::vector<VyrNPCGoods>& VyrNPC::GetCurrentLevelGoods() {
  if (const Player* player = Player::mainPlayer()) return GetCurrentLevelGoods(player->currentLevelIndex);
  // Without a player nothing is drawn and the flag stays unset, so a later call can still draw.
  return goodsInSellRecord;
}

std::vector<VyrNPCGoods>& VyrNPC::GetCurrentLevelGoods(int currentLevelIndex) {
  // The flag keeps a sold-out list from being refilled. It is not among the visited fields, so
  // goods read from a file are recognised by the list not being empty.
  if (!goodsInSellRecord.empty() || isGoodsInitialized) return goodsInSellRecord;
  goodsInSellRecord.clear();
  // Floors 0 to 4 use entry 0, and floor 7 gives 7 / 5 = 1.
  int band = currentLevelIndex / 5;
  if (band >= 0 && band < static_cast<int>(npcGoodsGroupList.size())) {
    const VyrNPCGoodsGroup& group = npcGoodsGroupList[band];
    for (const auto* slot : {&group.goodsList_1, &group.goodsList_2, &group.goodsList_3, &group.goodsList_4, &group.goodsList_5})
      GenerateRandomGoods(*slot);
  }
  isGoodsInitialized = true;
  return goodsInSellRecord;
}

void VyrNPC::GenerateRandomGoods(const std::vector<VyrNPCGoods>& possibleGoods) {
  if (possibleGoods.empty()) return;
  goodsInSellRecord.push_back(possibleGoods[engine::Random::Range(0, static_cast<int>(possibleGoods.size()))]);
}

void VyrNPC::SoldGoods(int goodsIndex) {
  if (goodsIndex < 0 || goodsIndex >= static_cast<int>(goodsInSellRecord.size())) return;
  // Later offers move down by one, so indexes taken before the sale no longer fit.
  goodsInSellRecord.erase(goodsInSellRecord.begin() + goodsIndex);
}

}  // namespace Quillmere
