#include "words/KeyDoorOperatorView.h"

namespace Quillmere {

// Until the panel is built, the door opens at once as with a master key: no word, no tool used.
void KeyDoorOperatorView::SetUpKeyDoorOperatorView(const std::vector<SpecialItem*>& keys, const VyrWord& keyDoorWord,
                                                   CallBackWithWord unlockSuccessCallBack,
                                                   CallBack unlockFailCallBack) {
  (void)keys;
  (void)keyDoorWord;
  (void)unlockFailCallBack;
  if (unlockSuccessCallBack) unlockSuccessCallBack(VyrWord{});
}

}  // namespace Quillmere
