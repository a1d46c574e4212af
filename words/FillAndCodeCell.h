#pragma once
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillmere {

using CharacterFillChangeCallBack = std::function<void(int, char)>;
using CharacterClickCallBack = std::function<void(int)>;

// One letter of the word panel's letter fill: a slot and, for a blank, three letters to
// choose from that fly out below it. Taken from the panel's pool for each letter.
class FillAndCodeCell : public engine::Component {
  ENGINE_COMPONENT(FillAndCodeCell)

 public:
  engine::Handle<engine::Image> fillBackground;
  engine::Handle<engine::Button> fillButton;
  engine::Handle<engine::Text> fillText;
  std::vector<engine::Handle<engine::Button>> codeButtons;
  std::vector<engine::Handle<engine::Text>> codeTexts;
  int cellIndex = 0;
  CharacterFillChangeCallBack codeChangeCallBack;
  CharacterClickCallBack fillClickCallBack;
  std::array<bool, 3> validArray{};
  std::array<char, 3> codeArray{};
  int codeOffset = 120;
  float codeFlyOutDuration = 0.2f;
  bool isFoldout = true;

  void Awake() override;
  // Returns the letter the player starts with here: the real one, or a space for a blank
  // ("?"), which is offered among two other letters.
  char SetUpFillAndCodeCell(int index, char charInQuestion, char realChar, CharacterFillChangeCallBack codeChange,
                            CharacterClickCallBack fillClick);
  void OnFillButtonClick();
  void OnCodeButtonClick(int index);
  void ShowCodeButtons();
  void HideCodeButtons();

  void Reflect(engine::FieldVisitor& f) override;

 private:
  int DrawFreePlace();
  void MoveCodeButtons(bool out);
  std::vector<engine::TweenPtr> moves_;
};

}  // namespace Quillmere
