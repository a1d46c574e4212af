#include "words/WordHUD.h"

namespace Quillmere {

void WordHUD::InitWordHUD(bool quitWhenClick, CallBackWithWord quit, ChooseCallBack explainationChoose,
                          ChooseCallBack characterFillConfirm) {
  quitWhenClickBackground = quitWhenClick;
  quitCallBack = std::move(quit);
  explainationChooseCallBack = std::move(explainationChoose);
  characterFillConfirmCallBack = std::move(characterFillConfirm);
}

// Until the panel is built, a challenge closes at once with its word and counts as answered right.
void WordHUD::SetUpWordHUDAndShow(const std::vector<VyrWord>& wordsArray, const std::optional<std::string>& extraInfo) {
  (void)extraInfo;
  if (wordsArray.size() < 3) return;
  if (quitCallBack) quitCallBack(wordsArray.front());
  if (explainationChooseCallBack) explainationChooseCallBack(true);
}

void WordHUD::SetUpWordHUDAndShow(const VyrWord& word) {
  if (quitCallBack) quitCallBack(word);
  if (characterFillConfirmCallBack) characterFillConfirmCallBack(true);
}

}  // namespace Quillmere
