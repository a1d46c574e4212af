#include "words/KeyDoorOperatorView.h"

#include "words/WordPanelScript.h"

namespace Quillmere {

// Until the panel is built, the door opens at once as with a master key (no word, no tool
// used), or fails when a wrong answer is scripted.
void KeyDoorOperatorView::SetUpKeyDoorOperatorView(const std::vector<SpecialItem*>& keys, const VyrWord& keyDoorWord,
                                                   CallBackWithWord unlockSuccessCallBack,
                                                   CallBack unlockFailCallBack) {
  (void)keys;
  (void)keyDoorWord;
  if (!WordPanelScript::Next()) {
    if (unlockFailCallBack) unlockFailCallBack();
    return;
  }
  if (unlockSuccessCallBack) unlockSuccessCallBack(VyrWord{});
}

}  // namespace Quillmere
