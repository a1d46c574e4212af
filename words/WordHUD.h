#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/CallBack.h"
#include "foundation/VyrWord.h"

namespace Quillmere {

// The map word challenge panel on "ExploreCanvas": the meaning choice and the letter
// filling. The exploration HUD owns it and hands it its handlers once per floor.
class WordHUD : public engine::Component {
  ENGINE_COMPONENT(WordHUD)

 public:
  void InitWordHUD(bool quitWhenClickBackground, CallBackWithWord quitCallBack, ChooseCallBack explainationChooseCallBack,
                   ChooseCallBack characterFillConfirmCallBack);
  // The meaning choice: asks the first word, offers the explanations of the first three;
  // fewer than three words open nothing.
  void SetUpWordHUDAndShow(const std::vector<VyrWord>& wordsArray, const std::optional<std::string>& extraInfo);
  // The letter filling of a word door; it ends only when every letter is right.
  void SetUpWordHUDAndShow(const VyrWord& word);

 private:
  bool quitWhenClickBackground = false;
  CallBackWithWord quitCallBack;
  ChooseCallBack explainationChooseCallBack;
  ChooseCallBack characterFillConfirmCallBack;
};

}  // namespace Quillmere
