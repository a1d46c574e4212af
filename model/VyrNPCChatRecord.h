#pragma once

namespace Quillmere {

// A finished dialog group of one character. The catalogue keeps the run's list and saves
// it in "ChatRecords.json".
struct VyrNPCChatRecord {
  int npcId = 0;
  int npcDialogGroupID = 0;

  VyrNPCChatRecord() = default;
  VyrNPCChatRecord(int npc, int group) : npcId(npc), npcDialogGroupID(group) {}

  template <class V> void Fields(V& v) {
    v("npcId", npcId);
    v("npcDialogGroupID", npcDialogGroupID);
  }
};

}  // namespace Quillmere
