/*
 * Runs the key-door panel from choosing a key to opening the lock. SetUpKeyDoorOperatorView stores
 * the word and callbacks and lays out the key list, letter buttons and empty slots;
 * ToolSelectCallBack then uses up the key and reveals its letters, or opens the door at once.
 * Letter clicks fill and empty the slots, which OnUnlockButtonClick compares with the word.
 * Closing goes through QuitKeyDoorOperatorView, which returns pooled objects and lets the player
 * and walkers move on, and success is reported after it.
 */
#include "words/KeyDoorOperatorView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/CommonData.h"
#include "model/Player.h"
#include "model/SpecialItem.h"
#include "words/WordPanelCommon.h"
#include "words/WordPanelScript.h"

namespace Quillmere {

void KeyDoorOperatorView::Reflect(engine::FieldVisitor& f) {
  f("toolSelectPlane", toolSelectPlane);
  f("toolButtonModel", toolButtonModel);
  f("toolButtonContainer", toolButtonContainer);
  f("toolButtonPool", toolButtonPool);
  f("unlockOperationPlane", unlockOperationPlane);
  f("keyIcon", keyIcon);
  f("ironKeySprite", ironKeySprite);
  f("brassKeySprite", brassKeySprite);
  f("goldKeySprite", goldKeySprite);
  f("lockIcon", lockIcon);
  f("lockOnSprite", lockOnSprite);
  f("lockOffSprite", lockOffSprite);
  f("hintText", hintText);
  f("characterButtons", characterButtons);
  f("keyDoorCharacterModel", keyDoorCharacterModel);
  f("keyDoorCharacterPool", keyDoorCharacterPool);
  f("keyDoorCharacterContainer", keyDoorCharacterContainer);
  f("keyDoorOperationMask", keyDoorOperationMask);
  f("queryQuitHUD", queryQuitHUD);
  f("unlockButton", unlockButton);
  f("refreshButton", refreshButton);
  f("quitButton", quitButton);
  f("toolSelectQuitButton", toolSelectQuitButton);
  f("confirmQuitButton", confirmQuitButton);
  f("cancelQuitButton", cancelQuitButton);
}

void KeyDoorOperatorView::Awake() {
  engine::Handle<KeyDoorOperatorView> self(this);
  // Each button gets a listener that tests the handle before calling the member function, so a
  // click after the view is gone does nothing.
  auto bind = [self](engine::Button* b, void (KeyDoorOperatorView::*op)()) {
    WordPanel::Bind(b, [self, op] {
      if (self) (self.Get()->*op)();
    });
  };
  bind(unlockButton.Get(), &KeyDoorOperatorView::OnUnlockButtonClick);
  bind(refreshButton.Get(), &KeyDoorOperatorView::OnRefreshButtonClick);
  bind(quitButton.Get(), &KeyDoorOperatorView::OnQuitButtonClick);
  // This one closes the panel directly, while quitButton first brings up the query.
  bind(toolSelectQuitButton.Get(), &KeyDoorOperatorView::QuitKeyDoorOperatorView);
  bind(confirmQuitButton.Get(), &KeyDoorOperatorView::OnConfirmQuitButtonClick);
  bind(cancelQuitButton.Get(), &KeyDoorOperatorView::OnCancelQuitButtonClick);
}

void KeyDoorOperatorView::SetUpKeyDoorOperatorView(const std::vector<SpecialItem*>& keys, const VyrWord& word,
                                                   CallBackWithWord success, CallBack fail) {
  if (WordPanelScript::HasAnswer()) {
    // Scripted in headless tests: opens as a master key would, or reports a failure.
    if (WordPanelScript::Next()) {
      if (success) success(VyrWord{});
    } else if (fail) {
      fail();
    }
    return;
  }
  const int length = static_cast<int>(word.spell.size());
  // An empty word, or one with more letters than there are buttons, cannot be laid out. With eight
  // buttons, nine letters end here.
  if (length == 0 || length > static_cast<int>(characterButtons.size())) {
    engine::Log::Error("KeyDoorOperatorView: the door's word \"" + word.spell + "\" does not fit the " +
                       std::to_string(characterButtons.size()) + " letter buttons");
    // The panel never opens on this path, so no later quit would release the player and the
    // walkers. Neither callback is called.
    WordPanel::SetPlayerInEvent(false);
    WordPanel::StartWalkers();
    return;
  }
  keyDoorWord = word;
  unlockSuccessCallBack = std::move(success);
  unlockFailCallBack = std::move(fail);
  gameObject()->SetActive(true);
  SetUpKeysSelect(keys);
  if (lockIcon) lockIcon->SetSprite(lockOnSprite);
  if (toolSelectPlane) toolSelectPlane->SetActive(true);
  if (unlockOperationPlane) unlockOperationPlane->SetActive(false);
  if (keyDoorOperationMask) keyDoorOperationMask->gameObject()->SetActive(false);
  if (queryQuitHUD) queryQuitHUD->SetActive(false);
  // Buttons and slots are laid out before a key is chosen, because choosing one marks its hints on
  // them straight away.
  SetUpCharacterButtons(keyDoorWord);
  SetUpKeyDoorCharacterFill(keyDoorWord);
  WordPanel::StopWalkers();
}

// Old key buttons go back to the pool before new ones are taken, so opening the panel again does
// not list keys twice. Null keys are skipped, and without a pool or a model the list stays empty.
void KeyDoorOperatorView::SetUpKeysSelect(const std::vector<SpecialItem*>& keys) {
  if (toolButtonPool && toolButtonContainer) toolButtonPool->AddChildInstancesToPool(toolButtonContainer.Get());
  if (!toolButtonPool || !toolButtonModel) return;
  engine::Handle<KeyDoorOperatorView> self(this);
  for (SpecialItem* key : keys) {
    if (!key) continue;
    ToolButton* button = toolButtonPool->GetInstance<ToolButton>(toolButtonModel.Get(), toolButtonContainer.Get());
    if (button) button->SetUpToolButton(key, [self](Item* tool) {
      if (self) self->ToolSelectCallBack(tool);
    });
  }
}

void KeyDoorOperatorView::SetUpCharacterButtons(const VyrWord& word) {
  const int buttons = static_cast<int>(characterButtons.size());
  const int length = static_cast<int>(word.spell.size());
  filledIndex.clear();
  // Draws as many distinct buttons as the word has letters; removing each drawn index from the
  // free list rules out repeats.
  std::vector<int> free;
  for (int i = 0; i < buttons; ++i) free.push_back(i);
  for (int n = 0; n < length && !free.empty(); ++n) {
    int k = engine::Random::Range(0, static_cast<int>(free.size()));
    filledIndex.push_back(free[k]);
    free.erase(free.begin() + k);
  }
  // Shuffles the letter positions the same way, so the buttons do not give away the order of the
  // word.
  std::vector<int> positions;
  for (int i = 0; i < length; ++i) positions.push_back(i);
  std::vector<int> order;
  while (!positions.empty()) {
    int k = engine::Random::Range(0, static_cast<int>(positions.size()));
    order.push_back(positions[k]);
    positions.erase(positions.begin() + k);
  }
  engine::Handle<KeyDoorOperatorView> self(this);
  auto onClick = [self](char c, bool pushDown) {
    if (self) self->OnCharacterClick(c, pushDown);
  };
  // Buttons are walked from left to right, each chosen one taking the next letter in the shuffled
  // order. For "door" with buttons 0, 2, 5, 7 and order 2, 0, 3, 1 they read o, d, r, o; the other
  // buttons show '#' and cannot be pressed.
  int placed = 0;
  for (int i = 0; i < buttons; ++i) {
    KeyDoorCharacterButton* button = characterButtons[i].Get();
    if (!button) continue;
    const bool holdsLetter = std::find(filledIndex.begin(), filledIndex.end(), i) != filledIndex.end();
    if (holdsLetter && placed < static_cast<int>(order.size()))
      button->SetUpKeyDoorCharacterButton(word.spell[order[placed++]], onClick, true);
    else
      button->SetUpKeyDoorCharacterButton('#', onClick, false);
  }
}

void KeyDoorOperatorView::SetUpKeyDoorCharacterFill(const VyrWord& word) {
  // Cleared before the early return, so a missing pool leaves no slots from an earlier door. If a
  // slot cannot be made the list ends up shorter than the word, and unlocking then refuses it.
  keyDoorCharacterFillList.clear();
  if (!keyDoorCharacterPool || !keyDoorCharacterModel) return;
  for (size_t i = 0; i < word.spell.size(); ++i) {
    KeyDoorCharacterFill* fill = keyDoorCharacterPool->GetInstance<KeyDoorCharacterFill>(
        keyDoorCharacterModel.Get(), keyDoorCharacterContainer.Get());
    if (!fill) continue;
    fill->Reset();
    keyDoorCharacterFillList.push_back(fill);
  }
}

void KeyDoorOperatorView::ToolSelectCallBack(Item* tool) {
  auto* key = dynamic_cast<SpecialItem*>(tool);
  if (!key) return;
  Player* player = Player::mainPlayer();
  // Finds the bag's own shared pointer to the key. Holding it keeps the item alive until this
  // method ends, even after it is removed from the bag.
  std::shared_ptr<SpecialItem> owned;
  if (player)
    for (const auto& item : player->allSpecialItemsInBag)
      if (item.get() == key) owned = item;
  // A key no longer in the bag opens nothing.
  if (player && !owned) return;

  int count = 0;
  switch (key->specialItemType) {
    case SpecialItemType::TieYaoShi:
      count = 1;
      if (keyIcon) keyIcon->SetSprite(ironKeySprite);
      WordPanel::SetText(hintText.Get(), "铁钥匙可提示一个字母");
      break;
    case SpecialItemType::TongYaoShi:
      count = 2;
      if (keyIcon) keyIcon->SetSprite(brassKeySprite);
      WordPanel::SetText(hintText.Get(), "铜钥匙可提示两个字母");
      break;
    case SpecialItemType::JinYaoShi:
      count = 3;
      if (keyIcon) keyIcon->SetSprite(goldKeySprite);
      WordPanel::SetText(hintText.Get(), "金钥匙可提示三个字母");
      break;
    case SpecialItemType::WanNengYaoShi:
    case SpecialItemType::QiaoZhen: {
      // The panel closes before the callback runs, and the empty word tells the receiver that
      // nothing was spelled. The tool leaves the bag last.
      CallBackWithWord success = unlockSuccessCallBack;
      QuitKeyDoorOperatorView();
      if (success) success(VyrWord{});
      if (owned) player->RemoveItem(owned, 1);
      return;
    }
    default:
      // Another type of item opens nothing and is not used up; the key choice stays on screen.
      return;
  }
  // The key is spent on being chosen, before any spelling, so quitting later does not give it
  // back.
  if (owned) player->RemoveItem(owned, 1);

  if (toolButtonPool && toolButtonContainer) toolButtonPool->AddChildInstancesToPool(toolButtonContainer.Get());
  hintIndexList.clear();
  // Draws distinct positions to reveal and stops early when the word runs out: a count of 3 on a
  // two-letter word reveals both letters.
  std::vector<int> candidates;
  for (int i = 0; i < wordLength(); ++i) candidates.push_back(i);
  for (int n = 0; n < count && !candidates.empty(); ++n) {
    int k = engine::Random::Range(0, static_cast<int>(candidates.size()));
    int position = candidates[k];
    hintIndexList.push_back(position);
    // For "lamp" with position 2 drawn, slot 2 gets a fixed 'm' and one 'm' button is used up.
    SetCharacterAsHint(keyDoorWord.spell[position], position);
    candidates.erase(candidates.begin() + k);
  }
  if (unlockOperationPlane) unlockOperationPlane->SetActive(true);
  if (toolSelectPlane) toolSelectPlane->SetActive(false);
}

void KeyDoorOperatorView::SetCharacterAsHint(char character, int index) {
  // The button is found by its letter, not by its position, as the buttons are shuffled. Stopping
  // at the first match leaves the other button of a doubled letter for the player.
  for (auto& b : characterButtons)
    if (b && b->pressable() && b->character == character) {
      b->SetToHint();
      break;
    }
  if (index >= 0 && index < static_cast<int>(keyDoorCharacterFillList.size()) && keyDoorCharacterFillList[index])
    keyDoorCharacterFillList[index]->SetUpKeyDoorCharacterFill(character, true);
}

void KeyDoorOperatorView::OnCharacterClick(char character, bool pushDown) {
  if (pushDown) AddCharacterFill(character);
  else RemoveCharacterFill(character);
}

void KeyDoorOperatorView::AddCharacterFill(char character) {
  // The leftmost slot holding a space takes the letter, so typing flows around the hints. With 'o'
  // fixed in slot 1 of "door", pressing d, o, r fills slots 0, 2 and 3.
  for (auto& fill : keyDoorCharacterFillList)
    if (fill && fill->fillCharacter == ' ') {
      fill->SetUpKeyDoorCharacterFill(character, false);
      return;
    }
}

void KeyDoorOperatorView::RemoveCharacterFill(char character) {
  // Empties the leftmost slot with this letter that is not a hint. The slots after it do not move
  // up, so the next letter pressed goes into the gap.
  for (auto& fill : keyDoorCharacterFillList)
    if (fill && fill->fillCharacter == character && !fill->fix()) {
      fill->Reset();
      return;
    }
}

void KeyDoorOperatorView::OnUnlockButtonClick() {
  const std::string& spell = keyDoorWord.spell;
  // The sizes are compared first, and a mismatch keeps the loop from indexing past the shorter
  // list. A wrong spelling just plays a sound and leaves the slots as they are.
  bool allMatch = keyDoorCharacterFillList.size() == spell.size();
  for (size_t i = 0; allMatch && i < spell.size(); ++i)
    allMatch = keyDoorCharacterFillList[i] && keyDoorCharacterFillList[i]->fillCharacter == spell[i];
  if (!allMatch) {
    WordPanel::PlaySound(CommonData::wrongTintAudioName);
    return;
  }
  if (lockIcon) lockIcon->SetSprite(lockOffSprite);
  WordPanel::PlaySound(CommonData::lockOffAudioName);
  // The mask stays up during the one-second wait and is taken down by the quit that follows.
  if (keyDoorOperationMask) keyDoorOperationMask->gameObject()->SetActive(true);
  engine::StartRoutine(this, LatelyUnlock());
}

engine::Routine KeyDoorOperatorView::LatelyUnlock() {
  co_await engine::WaitForSeconds(1);
  // The callback and the word are copied before quitting. Calling success last means that what it
  // does to the player or the walkers is not undone by the quit.
  CallBackWithWord success = unlockSuccessCallBack;
  VyrWord word = keyDoorWord;
  QuitKeyDoorOperatorView();
  if (success) success(word);
}

void KeyDoorOperatorView::OnRefreshButtonClick() {
  // Goes over the letter buttons, not those showing '#'. Buttons that are not pressable and fixed
  // slots keep their state, so the hints in the slots survive a refresh.
  for (int i : filledIndex)
    if (i < static_cast<int>(characterButtons.size()) && characterButtons[i] && characterButtons[i]->pressable())
      characterButtons[i]->ResetOnRefresh();
  for (auto& fill : keyDoorCharacterFillList)
    if (fill && !fill->fix()) fill->Reset();
}

void KeyDoorOperatorView::OnQuitButtonClick() {
  if (queryQuitHUD) queryQuitHUD->SetActive(true);
}

void KeyDoorOperatorView::OnConfirmQuitButtonClick() { QuitKeyDoorOperatorView(); }

void KeyDoorOperatorView::OnCancelQuitButtonClick() {
  if (queryQuitHUD) queryQuitHUD->SetActive(false);
}

// Shared by the direct quit, the confirmed quit, the instant tools and a finished spelling. It
// does not call the success or fail callback; the paths that open the door do that themselves.
void KeyDoorOperatorView::QuitKeyDoorOperatorView() {
  if (toolButtonPool && toolButtonContainer) toolButtonPool->AddChildInstancesToPool(toolButtonContainer.Get());
  if (keyDoorCharacterPool && keyDoorCharacterContainer)
    keyDoorCharacterPool->AddChildInstancesToPool(keyDoorCharacterContainer.Get());
  // The slots now belong to the pool and may be handed out again, so the handles must not be kept.
  keyDoorCharacterFillList.clear();
  if (toolSelectPlane) toolSelectPlane->SetActive(false);
  if (unlockOperationPlane) unlockOperationPlane->SetActive(false);
  if (queryQuitHUD) queryQuitHUD->SetActive(false);
  if (keyDoorOperationMask) keyDoorOperationMask->gameObject()->SetActive(false);
  gameObject()->SetActive(false);
  WordPanel::SetPlayerInEvent(false);
  WordPanel::StartWalkers();
}

}  // namespace Quillmere
