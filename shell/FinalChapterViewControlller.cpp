#include "shell/FinalChapterViewControlller.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Quillmere {

void FinalChapterViewControlller::SetUpFinalChapterView() {}

void FinalChapterViewControlller::ShowQueryRebuildHUD(CallBack callBack) { rebuildFinishCallBack = std::move(callBack); }

void FinalChapterViewControlller::DestroyInstances() {
  gameObject()->SetActive(false);
  engine::Destroy(gameObject(), 0.3f);
}

}  // namespace Quillmere
