#include "shell/TransitionView.h"

namespace Quillmere {

void TransitionView::PlayTransition(TransitionType transitionType, CallBack finishCallBack) {
  (void)transitionType;
  if (finishCallBack) finishCallBack();
}

}  // namespace Quillmere
