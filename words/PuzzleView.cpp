#include "words/PuzzleView.h"

#include "words/WordPanelScript.h"

namespace Quillmere {

// Until the panel is built, a riddle is answered as scripted (right when nothing is scripted).
void PuzzleView::SetUpMonsterPuzzleView(CallBack answerRightCallBack, CallBack answerWrongCallBack) {
  if (WordPanelScript::Next()) {
    if (answerRightCallBack) answerRightCallBack();
  } else if (answerWrongCallBack) {
    answerWrongCallBack();
  }
}

}  // namespace Quillmere
