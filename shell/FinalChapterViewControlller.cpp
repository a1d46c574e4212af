#include "shell/FinalChapterViewControlller.h"

#include "battle/BattlePlayerController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "explore/ExploreManager.h"

namespace Quillmere {

void FinalChapterViewControlller::SetUpFinalChapterView() {}

// The canvas carries no query yet: it answers as if cancelled at once, so the stone that
// asked lets the player go and stays usable.
void FinalChapterViewControlller::ShowQueryRebuildHUD(CallBack callBack) {
  rebuildFinishCallBack = std::move(callBack);
  OnCancelEnterRebuildButtonClick();
}

void FinalChapterViewControlller::OnCancelEnterRebuildButtonClick() {
  ExploreManager* em = ExploreManager::Instance();
  if (!em) return;
  em->EnableExploreInteractivity();
  if (em->battlePlayerCtr) em->battlePlayerCtr->isInEvent = false;
}

void FinalChapterViewControlller::DestroyInstances() {
  gameObject()->SetActive(false);
  engine::Destroy(gameObject(), 0.3f);
}

}  // namespace Quillmere
