#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/CallBack.h"
#include "foundation/InstancePool.h"
#include "foundation/ZoomHUD.h"

namespace Quillmere {

class ItemDisplayView;
class SpellItem;
class TintHUD;

// The spelling pop-up of the floor's spell item on "ExploreCanvas", opened from the
// letter strip once the collected letters suffice: the player taps the letters in order,
// and the right spelling makes the spell item's reward. It holds the player while open.
class SpellItemView : public ZoomHUD {
  ENGINE_COMPONENT(SpellItemView)

 public:
  static constexpr const char* kWrongSpellTint = "当前组合错误";

  engine::Handle<engine::GameObject> characterModel;
  engine::Handle<engine::Transform> characterContainer;
  engine::Handle<InstancePool> characterPool;
  engine::Handle<engine::Text> spellText;
  engine::Handle<engine::GameObject> pronounceNotAvalableHintText;
  // Toasts; the exploration HUD's own when unset.
  engine::Handle<TintHUD> tintHUD;
  // Shows the item made; the canvas's own item display when unset.
  engine::Handle<ItemDisplayView> itemDisplay;
  engine::Handle<engine::Button> generateButton;
  engine::Handle<engine::Button> backspaceButton;
  engine::Handle<engine::Button> pronounceButton;
  engine::Handle<engine::Button> quitButton;

  std::shared_ptr<SpellItem> spellItem;
  std::string playerSpell;
  CallBack createSuccessCallBack;

  void Awake() override;

  // createSuccessCallBack runs after a correct spelling has made the item.
  void SetUpSpellView(std::shared_ptr<SpellItem> spellItem, CallBack createSuccessCallBack);
  // Empties the spelling and lays out one key per collected letter.
  void RefreshSpell();
  void Backspace();
  void OnGenerateButtonClick();
  bool IsSpellRight() const;
  void OnPronunceButtonClick();
  void QuitSpellItemView();

  void Reflect(engine::FieldVisitor& f) override;

 private:
  void AddCharacterKey(char letter);
  void OnCharacterClick(engine::GameObject* key, char letter);
  void Toast(const std::string& text);
  ItemDisplayView* ItemDisplay();
};

}  // namespace Quillmere
