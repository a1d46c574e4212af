#include "words/PuzzleView.h"

namespace Quillmere {

// Until the panel is built, every riddle counts as answered right.
void PuzzleView::SetUpMonsterPuzzleView(CallBack answerRightCallBack, CallBack answerWrongCallBack) {
  (void)answerWrongCallBack;
  if (answerRightCallBack) answerRightCallBack();
}

}  // namespace Quillmere
