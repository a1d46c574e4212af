#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/CallBack.h"
#include "foundation/InstancePool.h"
#include "foundation/VyrWord.h"
#include "words/KeyDoorParts.h"

namespace Quillmere {

class Item;
class SpecialItem;

// The key-door panel on "ExploreCanvas": pick a key from the bag (used up at once), then
// spell the door's word on eight letter buttons with the key's letters revealed; a
// master key or a lock pick opens at once. Opened by the exploration HUD. Spelling
// changes no learning counter and has no failed outcome.
class KeyDoorOperatorView : public engine::Component {
  ENGINE_COMPONENT(KeyDoorOperatorView)

 public:
  engine::Handle<engine::GameObject> toolSelectPlane;
  engine::Handle<engine::GameObject> toolButtonModel;
  engine::Handle<engine::Transform> toolButtonContainer;
  engine::Handle<InstancePool> toolButtonPool;
  engine::Handle<engine::GameObject> unlockOperationPlane;
  engine::Handle<engine::Image> keyIcon;
  std::shared_ptr<engine::Sprite> ironKeySprite;
  std::shared_ptr<engine::Sprite> brassKeySprite;
  std::shared_ptr<engine::Sprite> goldKeySprite;
  engine::Handle<engine::Image> lockIcon;
  std::shared_ptr<engine::Sprite> lockOnSprite;
  std::shared_ptr<engine::Sprite> lockOffSprite;
  engine::Handle<engine::Text> hintText;
  std::vector<engine::Handle<KeyDoorCharacterButton>> characterButtons;
  engine::Handle<engine::GameObject> keyDoorCharacterModel;
  engine::Handle<InstancePool> keyDoorCharacterPool;
  engine::Handle<engine::Transform> keyDoorCharacterContainer;
  engine::Handle<engine::Image> keyDoorOperationMask;
  engine::Handle<engine::GameObject> queryQuitHUD;
  engine::Handle<engine::Button> unlockButton;
  engine::Handle<engine::Button> refreshButton;
  engine::Handle<engine::Button> quitButton;
  // Leaving the key choice: no key was used, so no confirmation.
  engine::Handle<engine::Button> toolSelectQuitButton;
  engine::Handle<engine::Button> confirmQuitButton;
  engine::Handle<engine::Button> cancelQuitButton;

  VyrWord keyDoorWord;
  CallBackWithWord unlockSuccessCallBack;
  CallBack unlockFailCallBack;
  std::vector<int> filledIndex;
  std::vector<int> hintIndexList;
  std::vector<engine::Handle<KeyDoorCharacterFill>> keyDoorCharacterFillList;

  void Awake() override;

  // The success callback gets the spelled word, or an empty word when a tool opened the
  // door without spelling. A word that does not fit the eight buttons opens nothing.
  void SetUpKeyDoorOperatorView(const std::vector<SpecialItem*>& keys, const VyrWord& keyDoorWord,
                                CallBackWithWord unlockSuccessCallBack, CallBack unlockFailCallBack);
  void SetUpKeysSelect(const std::vector<SpecialItem*>& keys);
  void SetUpCharacterButtons(const VyrWord& word);
  void SetUpKeyDoorCharacterFill(const VyrWord& word);
  void ToolSelectCallBack(Item* tool);
  void SetCharacterAsHint(char character, int index);
  void OnCharacterClick(char character, bool pushDown);
  void AddCharacterFill(char character);
  void RemoveCharacterFill(char character);
  void OnUnlockButtonClick();
  void OnRefreshButtonClick();
  void OnQuitButtonClick();
  void OnConfirmQuitButtonClick();
  void OnCancelQuitButtonClick();
  void QuitKeyDoorOperatorView();

  void Reflect(engine::FieldVisitor& f) override;

 private:
  engine::Routine LatelyUnlock();
  int wordLength() const { return static_cast<int>(keyDoorWord.spell.size()); }
};

}  // namespace Quillmere
