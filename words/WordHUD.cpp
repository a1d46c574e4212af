#include "words/WordHUD.h"

#include "words/WordPanelScript.h"

namespace Quillmere {

void WordHUD::InitWordHUD(bool quitWhenClick, CallBackWithWord quit, ChooseCallBack explainationChoose,
                          ChooseCallBack characterFillConfirm) {
  quitWhenClickBackground = quitWhenClick;
  quitCallBack = std::move(quit);
  explainationChooseCallBack = std::move(explainationChoose);
  characterFillConfirmCallBack = std::move(characterFillConfirm);
}

// Until the panel is built, a challenge closes at once with its word, answered as scripted
// (right when nothing is scripted).
void WordHUD::SetUpWordHUDAndShow(const std::vector<VyrWord>& wordsArray, const std::optional<std::string>& extraInfo) {
  (void)extraInfo;
  if (wordsArray.size() < 3) return;
  bool right = WordPanelScript::Next();
  if (quitCallBack) quitCallBack(wordsArray.front());
  if (explainationChooseCallBack) explainationChooseCallBack(right);
}

void WordHUD::SetUpWordHUDAndShow(const VyrWord& word) {
  bool right = WordPanelScript::Next();
  if (quitCallBack) quitCallBack(word);
  if (characterFillConfirmCallBack) characterFillConfirmCallBack(right);
}

}  // namespace Quillmere
