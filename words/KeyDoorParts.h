#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/CallBack.h"

namespace Quillmere {

class SpecialItem;

using CallBackWithCharAndBool = std::function<void(char, bool)>;

// One of the key-door panel's eight letter buttons: a letter of the word, a letter the
// key revealed, or a "#" filler that cannot be pressed.
class KeyDoorCharacterButton : public engine::Component {
  ENGINE_COMPONENT(KeyDoorCharacterButton)

 public:
  engine::Handle<engine::Text> characterText;
  engine::Handle<engine::Button> characterButton;
  char character = '#';
  bool pushDown = false;

  void Awake() override;
  void SetUpKeyDoorCharacterButton(char c, CallBackWithCharAndBool callBack, bool interactable);
  void SetToHint();
  void ResetOnRefresh();
  void OnClick();
  // Pressable: a letter of the word not revealed by the key.
  bool pressable() const { return characterButton && characterButton->interactable(); }

  void Reflect(engine::FieldVisitor& f) override;

 private:
  CallBackWithCharAndBool callBack_;
};

// One answer slot of the key-door panel, in word order.
class KeyDoorCharacterFill : public engine::Component {
  ENGINE_COMPONENT(KeyDoorCharacterFill)

 public:
  engine::Handle<engine::Text> characterFillText;
  char fillCharacter = ' ';
  // Revealed by the key: stays through clearing and cannot be removed.
  bool mFix = false;
  bool fix() const { return mFix; }

  void SetUpKeyDoorCharacterFill(char c, bool fixed);
  void Reset();

  void Reflect(engine::FieldVisitor& f) override;
};

// A key kind the player may use on the door, with its icon, name and count.
class ToolButton : public engine::Component {
  ENGINE_COMPONENT(ToolButton)

 public:
  engine::Handle<engine::Image> toolIcon;
  engine::Handle<engine::Text> toolName;
  engine::Handle<engine::Text> toolCount;
  engine::Handle<engine::Button> toolButton;

  void SetUpToolButton(SpecialItem* tool, CallBackWithItem toolSelectCallBack);

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
