#pragma once

namespace Quillmere {

enum class VyrRewardType { Gold = 0, Item = 1 };

// What a dialog group pays after its last line: gold, or a count of one item.
struct VyrNPCReward {
  VyrRewardType rewardType = VyrRewardType::Gold;
  int rewardValue = 0;
  int attachValue = 0;

  VyrNPCReward() = default;
  VyrNPCReward(VyrRewardType type, int value, int attach) : rewardType(type), rewardValue(value), attachValue(attach) {}

  template <class V> void Fields(V& v) {
    v("rewardType", rewardType);
    v("rewardValue", rewardValue);
    v("attachValue", attachValue);
  }
};

}  // namespace Quillmere
