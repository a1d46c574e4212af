#include "explore_ui/EnterExitHUD.h"

#include "battle/BattlePlayerController.h"
#include "explore/ExploreManager.h"
#include "explore_ui/ExploreUICotroller.h"
#include "explore_ui/HudSupport.h"
#include "foundation/GameManager.h"
#include "foundation/PersistDataManager.h"
#include "model/Player.h"
#include "shell/PurchasePendingHUD.h"

namespace Quillmere {

void EnterExitHUD::Awake() {
  BindButton(this, watchAdButton, &EnterExitHUD::WatchAdAndEnter);
  BindButton(this, enterButton, &EnterExitHUD::OnEnterButtonClick);
  BindButton(this, closeButton, &EnterExitHUD::OnCloseButtonClick);
}

void EnterExitHUD::SetUpEnterExitHUD(ExitType type) {
  exitType = type;
  if (type == ExitType::ToNextLevel && queryTextOnAndroid)
    queryTextOnAndroid->SetText("观看广告可获得<color=orange>一个技能点</color>\n前往下一层前是否观看广告？");
  if (exitQueryHUDOnAndroid) exitQueryHUDOnAndroid->SetActive(true);
  gameObject()->SetActive(true);
}

// The query closes (releasing the player) before the advert is asked for. The advert that
// fails or is not watched to the end gives nothing: the player stays at the stairs, free,
// with the walkers going again.
void EnterExitHUD::WatchAdAndEnter() {
  engine::Handle<EnterExitHUD> self(this);
  auto success = [self](MyAdType) {
    if (Player* player = Player::mainPlayer()) player->skillNumLeft += 1;
    if (GameManager* gm = GameManager::Instance(); gm && gm->persistDataManager)
      gm->persistDataManager->AddOneSkillPointToPlayerDataFile();
    if (ExploreManager* em = ExploreManager::Instance()) em->DisableAllInteractivity();
    if (self) self->ConfirmEnterWithDelay(1);
  };
  auto failure = [](MyAdType) { StartMapWalkers(); };
  QuitEnterExitHUD();
  if (purchasePendingHUD)
    purchasePendingHUD->SetUpPurchasePendingHUDOnAndroid("ad_reward_skill_point", MyAdType::CPAd,
                                                         AdRewardType::SkillPoint, success, failure);
  else
    failure(MyAdType::CPAd);
}

// The player is held and every input blocked from here until the next floor is set up;
// the fade's callback releases the player once the change of floor has started.
void EnterExitHUD::ConfirmEnterWithDelay(float delay) {
  gameObject()->SetActive(false);
  ExploreManager* em = ExploreManager::Instance();
  if (!em || !em->expUICtr) return;
  if (em->battlePlayerCtr) em->battlePlayerCtr->isInEvent = true;
  em->exploreSceneReady = false;
  em->DisableAllInteractivity();
  const ExitType type = exitType;
  em->expUICtr->EnterLevelMaskShowAndHide([type] {
    ExploreManager* driver = ExploreManager::Instance();
    if (!driver) return;
    if (type == ExitType::ToNextLevel) driver->EnterNextLevel();
    ReleaseHudPlayer();
  }, MapSetUpFrom::LastLevel, delay);
}

void EnterExitHUD::QuitEnterExitHUD() {
  gameObject()->SetActive(false);
  ReleaseHudPlayer();
}

void EnterExitHUD::OnCloseButtonClick() {
  QuitEnterExitHUD();
  StartMapWalkers();
}

void EnterExitHUD::Reflect(engine::FieldVisitor& f) {
  f("queryTextOnAndroid", queryTextOnAndroid);
  f("exitQueryHUDOnAndroid", exitQueryHUDOnAndroid);
  f("purchasePendingHUD", purchasePendingHUD);
  f("enterDelay", enterDelay);
  f("watchAdButton", watchAdButton);
  f("enterButton", enterButton);
  f("closeButton", closeButton);
}

}  // namespace Quillmere
