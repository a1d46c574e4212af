// Checks of the non-player-character files: identity, greetings and dialog groups,
// rewards, goods for every band of floors, taught skills and travel floors.
#include <set>

#include "tools/tables/TableChecks.h"

namespace Quillmere::tools {

namespace {

// One goods group for each band 0 to 10. The message in CheckGoods spells out the same range and
// has to change with this number.
constexpr int kGoodsBands = 11;

// Serves both dialog lists of a character. The list name goes into the error pointers, floorBound
// turns on the triggerLevel test, and ids is owned by the caller so that an id used in one list
// counts as a duplicate in the other.
void CheckGroups(const ShippedTables& tables, const std::vector<VyrDialogGroup>& groups, const std::string& list,
                 bool floorBound, std::set<int>& ids, const std::string& label, Report& report) {
  for (size_t g = 0; g < groups.size(); ++g) {
    const VyrDialogGroup& group = groups[g];
    const std::string at = "/" + list + "/" + std::to_string(g);
    if (!ids.insert(group.dialogGroupId).second) report.Error(label, at + "/dialogGroupId", "duplicate dialog group id");
    if (group.dialogs.empty()) report.Error(label, at + "/dialogs", "a dialog group without lines");
    if (floorBound && (group.triggerLevel < 0 || group.triggerLevel >= ShippedTables::kFloorCount))
      report.Error(label, at + "/triggerLevel", "not a floor 0 to 50");
    // Without the flag the reward fields are not examined, so whatever they hold raises no error.
    if (!group.isRewardTriggered) continue;
    const VyrNPCReward& r = group.reward;
    // rewardValue depends on the type: an amount for Gold, an item id for Item. attachValue is the
    // item count and is tested only for Item. An item id of 700 or more fails, because ItemExists
    // knows no band there.
    if (r.rewardType == VyrRewardType::Gold) {
      if (r.rewardValue <= 0) report.Error(label, at + "/reward/rewardValue", "a gold reward needs a positive amount");
    } else if (r.rewardType == VyrRewardType::Item) {
      if (!tables.ItemExists(r.rewardValue)) report.Error(label, at + "/reward/rewardValue", "no item " + std::to_string(r.rewardValue));
      if (r.attachValue < 1) report.Error(label, at + "/reward/attachValue", "an item reward needs a count of at least 1");
    } else {
      report.Error(label, at + "/reward/rewardType", "not a reward type");
    }
  }
}

void CheckGoods(const ShippedTables& tables, const VyrNPC& npc, const std::string& label, Report& report) {
  // Only too few groups is an error. Groups past the eleventh are accepted and go through the same
  // checks below as the others.
  if (npc.npcGoodsGroupList.size() < kGoodsBands)
    report.Error(label, "/npcGoodsGroupList",
                 std::to_string(npc.npcGoodsGroupList.size()) + " goods groups, a trader needs one for each band 0 to 10");
  for (size_t b = 0; b < npc.npcGoodsGroupList.size(); ++b) {
    const VyrNPCGoodsGroup& group = npc.npcGoodsGroupList[b];
    // The five lists are separate members, so an array of pointers lets one loop treat them alike
    // without copying them. Index s stands for goodsList_(s + 1), which is why the pointer text
    // adds 1.
    const std::vector<VyrNPCGoods>* slots[] = {&group.goodsList_1, &group.goodsList_2, &group.goodsList_3,
                                               &group.goodsList_4, &group.goodsList_5};
    // Set as soon as one of the five lists has an entry. Single lists may be empty; only a group
    // in which all five are empty is reported, even if the entries found are themselves faulty.
    bool any = false;
    for (size_t s = 0; s < 5; ++s) {
      any = any || !slots[s]->empty();
      for (size_t k = 0; k < slots[s]->size(); ++k) {
        const VyrNPCGoods& goods = (*slots[s])[k];
        const std::string at = "/npcGoodsGroupList/" + std::to_string(b) + "/goodsList_" + std::to_string(s + 1) + "/" +
                               std::to_string(k);
        if (!tables.ItemExists(goods.goodsId)) report.Error(label, at + "/goodsId", "no item " + std::to_string(goods.goodsId));
        if (goods.equipmentQuality < 0 || goods.equipmentQuality > 3)
          report.Error(label, at + "/equipmentQuality", std::to_string(goods.equipmentQuality) + " is no quality 0 to 3");
      }
    }
    if (!any) report.Error(label, "/npcGoodsGroupList/" + std::to_string(b), "a goods group with no goods");
  }
}

// The file number is the expected id, so a file copied under a new number without changing its
// npcId is caught first. The trigger flags then decide which lists must be filled.
void CheckNpc(const ShippedTables& tables, int fileId, const VyrNPC& npc, Report& report) {
  const std::string label = TableReader::Label("NPCs/NPC_" + std::to_string(fileId) + ".json");
  if (npc.npcId != fileId) report.Error(label, "/npcId", "id " + std::to_string(npc.npcId) + " in the file of id " + std::to_string(fileId));
  if (npc.npcName.empty()) report.Error(label, "/npcName", "empty name");
  if (npc.regularGreetings.empty()) report.Error(label, "/regularGreetings", "no greetings");
  for (size_t k = 0; k < npc.regularGreetings.size(); ++k)
    if (npc.regularGreetings[k].dialogContent.empty())
      report.Error(label, "/regularGreetings/" + std::to_string(k) + "/dialogContent", "empty greeting");
  // A fresh set for each character: dialog group ids must be unique across both of its lists, but
  // two characters may use the same id.
  std::set<int> groupIds;
  CheckGroups(tables, npc.levelDefiniteDialogGroups, "levelDefiniteDialogGroups", true, groupIds, label, report);
  CheckGroups(tables, npc.levelUndefiniteDialogGroups, "levelUndefiniteDialogGroups", false, groupIds, label, report);
  // Groups bound to a floor do not satisfy this, because a talking character needs something to
  // say on floors that have no group of their own.
  if (npc.isChatTriggered && npc.levelUndefiniteDialogGroups.empty())
    report.Error(label, "/levelUndefiniteDialogGroups", "a character that talks needs a dialog group for any floor");
  if (npc.isTradeTriggered) CheckGoods(tables, npc, label, report);
  if (npc.isLearnSkillTriggered && npc.npcSkillIds.empty()) report.Error(label, "/npcSkillIds", "a teacher without skills");
  // Entries are checked whether or not the teaching flag is set; the flag only makes an empty list
  // an error. The travel floors below follow the same pattern.
  for (size_t k = 0; k < npc.npcSkillIds.size(); ++k)
    if (!tables.SkillLearnable(npc.npcSkillIds[k]))
      report.Error(label, "/npcSkillIds/" + std::to_string(k), "no learnable skill " + std::to_string(npc.npcSkillIds[k]));
  if (npc.isTransportTriggered && npc.transportLevelList.empty())
    report.Error(label, "/transportLevelList", "a carrier without floors");
  for (size_t k = 0; k < npc.transportLevelList.size(); ++k)
    if (npc.transportLevelList[k] < 0 || npc.transportLevelList[k] >= ShippedTables::kFloorCount)
      report.Error(label, "/transportLevelList/" + std::to_string(k), "not a floor 0 to 50");
}

}  // namespace

// The position in npcs is the file number, which Load keeps by storing an empty optional for a
// file it could not read. Such entries are skipped here, and the numbering of the others is not
// disturbed.
void CheckNpcs(const ShippedTables& tables, Report& report) {
  for (size_t id = 0; id < tables.npcs.size(); ++id)
    if (tables.npcs[id]) CheckNpc(tables, static_cast<int>(id), *tables.npcs[id], report);
}

}  // namespace Quillmere::tools
