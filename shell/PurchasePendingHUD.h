#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "foundation/CallBack.h"

namespace Quillmere {

enum class MyAdType { CPAd, RewardedVideoAd };
enum class AdRewardType { BagSlot_2, BagSlot_3, EquipmentSlot, Gold, Life, SkillPoint };
using AdCallBack = std::function<void(MyAdType)>;

// The advert-reward pop-up through which every advert is requested. Until the advert
// service is built it answers at once with the result in standInResultSucceeds, as the
// service would after the advert.
class PurchasePendingHUD : public engine::Component {
  ENGINE_COMPONENT(PurchasePendingHUD)

 public:
  bool standInResultSucceeds = true;

  // Either callback may be none.
  void SetUpPurchasePendingHUDOnAndroid(const std::string& rewardKey, MyAdType adType, AdRewardType rewardType,
                                        AdCallBack successCallBack, AdCallBack failCallBack);

  void Reflect(engine::FieldVisitor& f) override { f("standInResultSucceeds", standInResultSucceeds); }
};

}  // namespace Quillmere
