/*
 * Runs one letter slot that either shows a given letter, locked, or lets the player pick from
 * three choices. Setup resets the pooled cell and mixes the real letter with two random ones; a
 * click on the slot slides the choices out or back, and a click on a choice fills the slot and
 * reports the letter with the cell's index. Setup must come before the clicks, since it provides
 * the choices and both callbacks.
 */
#include "words/FillAndCodeCell.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/tween/TweenShortcuts.h"
#include "foundation/CommonData.h"

namespace Quillmere {

void FillAndCodeCell::Reflect(engine::FieldVisitor& f) {
  f("fillBackground", fillBackground);
  f("fillButton", fillButton);
  f("fillText", fillText);
  f("codeButtons", codeButtons);
  f("codeTexts", codeTexts);
  f("codeOffset", codeOffset);
  f("codeFlyOutDuration", codeFlyOutDuration);
}

void FillAndCodeCell::Awake() {
  engine::Handle<FillAndCodeCell> self(this);
  if (fillButton) fillButton->onClick.AddListener([self] {
    if (self) self->OnFillButtonClick();
  });
  // Each listener copies its own k, and the limit of three matches the places in codeArray.
  for (int k = 0; k < static_cast<int>(codeButtons.size()) && k < 3; ++k)
    if (codeButtons[k]) codeButtons[k]->onClick.AddListener([self, k] {
      if (self) self->OnCodeButtonClick(k);
    });
}

// Draws until it hits an untaken place, then takes it. At least one place must be free or the loop
// never ends; setup frees three and draws three times.
int FillAndCodeCell::DrawFreePlace() {
  int place = engine::Random::Range(0, 3);
  while (!validArray[place]) place = engine::Random::Range(0, 3);
  validArray[place] = false;
  return place;
}

char FillAndCodeCell::SetUpFillAndCodeCell(int index, char charInQuestion, char realChar,
                                           CharacterFillChangeCallBack codeChange, CharacterClickCallBack fillClick) {
  cellIndex = index;
  codeChangeCallBack = std::move(codeChange);
  fillClickCallBack = std::move(fillClick);
  // Tweens from an earlier use are killed before the buttons go back to zero, or they would move
  // them again.
  for (auto& t : moves_)
    if (t) t->Kill();
  moves_.clear();
  for (auto& b : codeButtons)
    if (b) b->transform()->SetLocalPosition({0, 0, 0});
  isFoldout = true;

  if (charInQuestion != '?') {
    if (fillText) {
      fillText->SetText(std::string(1, charInQuestion));
      fillText->SetColor(CommonData::darkYellowTextColor);
    }
    if (fillButton) fillButton->SetInteractable(false);
    return charInQuestion;
  }

  // With 'e' as the real letter, the first draw may give {' ', 'e', ' '}. The other two are
  // redrawn while already in the array, so the choices stay distinct, as in {'k', 'e', 'b'}.
  validArray = {true, true, true};
  codeArray = {' ', ' ', ' '};
  codeArray[DrawFreePlace()] = realChar;
  for (int n = 0; n < 2; ++n) {
    char c = static_cast<char>(CommonData::aInASCII + engine::Random::Range(0, 26));
    while (std::find(codeArray.begin(), codeArray.end(), c) != codeArray.end())
      c = static_cast<char>(CommonData::aInASCII + engine::Random::Range(0, 26));
    codeArray[DrawFreePlace()] = c;
  }
  if (fillText) {
    fillText->SetText("");
    fillText->SetColor(CommonData::orangeTextColor);
  }
  if (fillButton) fillButton->SetInteractable(true);
  for (int k = 0; k < 3 && k < static_cast<int>(codeTexts.size()); ++k)
    if (codeTexts[k]) codeTexts[k]->SetText(std::string(1, codeArray[k]));
  return ' ';
}

void FillAndCodeCell::MoveCodeButtons(bool out) {
  for (auto& t : moves_)
    if (t) t->Kill();
  moves_.clear();
  for (int k = 0; k < static_cast<int>(codeButtons.size()); ++k) {
    if (!codeButtons[k]) continue;
    // With the default offset of 120 the buttons go to -120, -240 and -360; folding in brings them
    // back to 0.
    float y = out ? -static_cast<float>((k + 1) * codeOffset) : 0.f;
    moves_.push_back(engine::DoLocalMoveY(codeButtons[k]->transform(), y, codeFlyOutDuration));
  }
}

void FillAndCodeCell::ShowCodeButtons() { MoveCodeButtons(true); }
void FillAndCodeCell::HideCodeButtons() { MoveCodeButtons(false); }

void FillAndCodeCell::OnFillButtonClick() {
  // isFoldout is true while the choices are tucked in, so that state leads to showing them.
  if (isFoldout) ShowCodeButtons();
  else HideCodeButtons();
  isFoldout = !isFoldout;
  if (fillClickCallBack) fillClickCallBack(cellIndex);
}

void FillAndCodeCell::OnCodeButtonClick(int index) {
  if (index < 0 || index > 2) return;
  HideCodeButtons();
  isFoldout = true;
  if (fillText) fillText->SetText(std::string(1, codeArray[index]));
  if (codeChangeCallBack) codeChangeCallBack(cellIndex, codeArray[index]);
}

}  // namespace Quillmere
