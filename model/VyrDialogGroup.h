#pragma once
#include <vector>

#include "model/VyrDialog.h"
#include "model/VyrNPCReward.h"

namespace Quillmere {

// A character's conversation: lines shown in order, an optional reward at the end, and
// whether it may be played again. Bound to one floor or to none (triggerLevel -1).
struct VyrDialogGroup {
  int dialogGroupId = 0;
  int triggerLevel = -1;
  std::vector<VyrDialog> dialogs;
  bool isRewardTriggered = false;
  VyrNPCReward reward;
  bool isFinish = false;
  bool isMultiTimes = false;

  template <class V> void Fields(V& v) {
    v("dialogGroupId", dialogGroupId);
    v("triggerLevel", triggerLevel);
    v("dialogs", dialogs);
    v("isRewardTriggered", isRewardTriggered);
    v("reward", reward);
    v("isFinish", isFinish);
    v("isMultiTimes", isMultiTimes);
  }
};

}  // namespace Quillmere
