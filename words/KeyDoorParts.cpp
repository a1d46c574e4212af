/*
 * Implements the small pieces of the key-door panel: a letter button that toggles, a slot that
 * shows a letter, and an entry for a key. Buttons and entries report clicks through callbacks
 * given at setup, while the slots are driven from outside. The panel keeps buttons and slots in
 * step, since neither knows the other.
 */
#include "words/KeyDoorParts.h"

#include "foundation/CommonData.h"
#include "foundation/GameManager.h"
#include "model/SpecialItem.h"
#include "words/WordPanelCommon.h"

namespace Quillmere {

void KeyDoorCharacterButton::Reflect(engine::FieldVisitor& f) {
  f("characterText", characterText);
  f("characterButton", characterButton);
}

void KeyDoorCharacterButton::Awake() {
  engine::Handle<KeyDoorCharacterButton> self(this);
  WordPanel::Bind(characterButton.Get(), [self] {
    if (self) self->OnClick();
  });
}

void KeyDoorCharacterButton::SetUpKeyDoorCharacterButton(char c, CallBackWithCharAndBool callBack, bool interactable) {
  // Clears the pressed state of an earlier door, so the first click counts as a press.
  pushDown = false;
  character = c;
  callBack_ = std::move(callBack);
  if (characterButton) characterButton->SetInteractable(interactable);
  WordPanel::SetText(characterText.Get(), std::string(1, c), interactable ? CommonData::darkYellowTextColor : WordPanel::kGrey);
}

void KeyDoorCharacterButton::SetToHint() {
  // Marks the letter as used without calling back; the panel fills the matching slot itself.
  pushDown = true;
  if (characterButton) characterButton->SetInteractable(false);
  if (characterText) characterText->SetColor(WordPanel::kGrey);
}

void KeyDoorCharacterButton::ResetOnRefresh() {
  // Sends no callback either, because the panel empties the slots in the same refresh.
  pushDown = false;
  if (characterText) characterText->SetColor(CommonData::darkYellowTextColor);
}

void KeyDoorCharacterButton::OnClick() {
  if (!pressable()) return;
  // The state flips before it is reported: the first click sends true and adds the letter, the
  // second sends false and takes it back.
  pushDown = !pushDown;
  if (characterText) characterText->SetColor(pushDown ? CommonData::orangeTextColor : CommonData::darkYellowTextColor);
  if (callBack_) callBack_(character, pushDown);
}

void KeyDoorCharacterFill::Reflect(engine::FieldVisitor& f) { f("characterFillText", characterFillText); }

void KeyDoorCharacterFill::SetUpKeyDoorCharacterFill(char c, bool fixed) {
  fillCharacter = c;
  mFix = fixed;
  WordPanel::SetText(characterFillText.Get(), std::string(1, c));
}

// A space marks an empty slot, which is what the panel looks for when placing a letter.
void KeyDoorCharacterFill::Reset() { SetUpKeyDoorCharacterFill(' ', false); }

void ToolButton::Reflect(engine::FieldVisitor& f) {
  f("toolIcon", toolIcon);
  f("toolName", toolName);
  f("toolCount", toolCount);
  f("toolButton", toolButton);
}

void ToolButton::SetUpToolButton(SpecialItem* tool, CallBackWithItem toolSelectCallBack) {
  if (!tool) return;
  GameManager* gm = GameManager::Instance();
  // Uses the first sprite whose name equals the item's spriteName; without a match the icon is
  // left unchanged.
  if (toolIcon && gm && gm->gameDataCenter)
    for (const auto& sprite : gm->gameDataCenter->allSpecialItemSprites())
      if (sprite && sprite->name() == tool->spriteName) {
        toolIcon->SetSprite(sprite);
        break;
      }
  WordPanel::SetText(toolName.Get(), tool->itemName);
  WordPanel::SetText(toolCount.Get(), std::to_string(tool->itemCount));
  // The listener keeps a plain pointer and does not own the item, so the item has to outlive the
  // clicks.
  WordPanel::Bind(toolButton.Get(), [tool, callBack = std::move(toolSelectCallBack)] {
    if (callBack) callBack(tool);
  });
}

}  // namespace Quillmere
