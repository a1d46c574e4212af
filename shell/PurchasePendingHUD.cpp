/*
 * Answers an advert request inside the call itself, passing the advert type to one of two
 * callbacks.
 */
#include "shell/PurchasePendingHUD.h"

namespace Quillmere {

void PurchasePendingHUD::SetUpPurchasePendingHUDOnAndroid(const std::string& rewardKey, MyAdType adType,
                                                          AdRewardType rewardType, AdCallBack successCallBack,
                                                          AdCallBack failCallBack) {
  (void)rewardKey;
  (void)rewardType;
  // The chosen callback runs before this method returns, so a caller must have its own state ready
  // beforehand.
  const AdCallBack& answer = standInResultSucceeds ? successCallBack : failCallBack;
  if (answer) answer(adType);
}

}  // namespace Quillmere
