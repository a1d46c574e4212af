/*
 * Runs the spelling pop-up from letter keys to finished item. Opening it stops the player and the
 * walkers, then lays out pooled keys; each tap moves a letter from the key row into playerSpell,
 * and backspace moves it back. The text on the label is what gets compared with the item's spell.
 * A match makes the item, clears the letter fragments, marks the map's spell as finished, runs the
 * success callback and closes; a mismatch starts the spelling over.
 */
#include "words/SpellItemView.h"

#include "battle/BattlePlayerController.h"
#include "explore/ExploreManager.h"
#include "explore_ui/HudSupport.h"
#include "explore_ui/ExploreUICotroller.h"
#include "explore_ui/ItemDisplayView.h"
#include "foundation/GameManager.h"
#include "foundation/TintHUD.h"
#include "model/MapEventsRecord.h"
#include "model/Player.h"
#include "model/SpellItem.h"
#include "words/PronounceManager.h"
#include "words/WordPanelCommon.h"
#include "words/WordPanelScript.h"

namespace Quillmere {

void SpellItemView::Reflect(engine::FieldVisitor& f) {
  ZoomHUD::Reflect(f);
  f("characterModel", characterModel);
  f("characterContainer", characterContainer);
  f("characterPool", characterPool);
  f("spellText", spellText);
  f("pronounceNotAvalableHintText", pronounceNotAvalableHintText);
  f("tintHUD", tintHUD);
  f("itemDisplay", itemDisplay);
  f("generateButton", generateButton);
  f("backspaceButton", backspaceButton);
  f("pronounceButton", pronounceButton);
  f("quitButton", quitButton);
}

void SpellItemView::Awake() {
  BindButton(this, generateButton, &SpellItemView::OnGenerateButtonClick);
  BindButton(this, backspaceButton, &SpellItemView::Backspace);
  BindButton(this, pronounceButton, &SpellItemView::OnPronunceButtonClick);
  BindButton(this, quitButton, &SpellItemView::QuitSpellItemView);
}

void SpellItemView::SetUpSpellView(std::shared_ptr<SpellItem> item, CallBack successCallBack) {
  // Without an item nothing has been stopped or held yet, so returning here leaves the exploration
  // as it was.
  if (!item) return;
  ExploreManager* em = ExploreManager::Instance();
  if (em && em->battlePlayerCtr) em->battlePlayerCtr->StopMoveAtEndOfCurrentStep(nullptr);
  WordPanel::SetPlayerInEvent(true);
  WordPanel::StopWalkers();
  spellItem = std::move(item);
  createSuccessCallBack = std::move(successCallBack);
  if (pronounceNotAvalableHintText) pronounceNotAvalableHintText->SetActive(false);
  engine::Handle<SpellItemView> self(this);
  // The offline hint stays hidden during the zoom and is decided once it ends; the handle covers a
  // view destroyed in between.
  OpenZoomHUD([self] {
    if (self && self->pronounceNotAvalableHintText) self->pronounceNotAvalableHintText->SetActive(!WordPanel::DeviceOnline());
  });
  RefreshSpell();
  // Headless tests of the map events may script the spelling.
  if (WordPanelScript::HasAnswer()) {
    // A scripted failure submits an empty spelling, which takes the ordinary mismatch path and
    // leaves the pop-up open.
    playerSpell = WordPanelScript::Next() ? spellItem->spell : std::string();
    WordPanel::SetText(spellText.Get(), playerSpell);
    OnGenerateButtonClick();
  }
}

void SpellItemView::RefreshSpell() {
  playerSpell.clear();
  WordPanel::SetText(spellText.Get(), playerSpell);
  // Old keys go back to the pool before new ones are drawn; otherwise the row would keep leftovers
  // from the previous attempt. A letter collected twice gets two keys.
  if (characterPool && characterContainer) characterPool->AddChildInstancesToPool(characterContainer.Get());
  if (Player* player = Player::mainPlayer())
    for (char letter : player->allCollectedCharacters) AddCharacterKey(letter);
}

void SpellItemView::AddCharacterKey(char letter) {
  if (!characterPool || !characterModel) return;
  auto* key = characterPool->GetInstance<engine::Button>(characterModel.Get(), characterContainer.Get());
  if (!key) return;
  if (auto* label = key->GetComponentInChildren<engine::Text>()) label->SetText(std::string(1, letter));
  engine::Handle<SpellItemView> self(this);
  engine::Handle<engine::GameObject> keyObject(key->gameObject());
  WordPanel::Bind(key, [self, keyObject, letter] {
    if (self && keyObject) self->OnCharacterClick(keyObject.Get(), letter);
  });
}

// The tapped key leaves the row, so each collected letter can be used only once per attempt.
void SpellItemView::OnCharacterClick(engine::GameObject* key, char letter) {
  if (characterPool) characterPool->AddInstanceToPool(key);
  playerSpell.push_back(letter);
  WordPanel::SetText(spellText.Get(), playerSpell);
}

// Undoes the last tap: with "cat" spelled, the text becomes "ca" and a key for 't' returns.
void SpellItemView::Backspace() {
  if (playerSpell.empty()) return;
  const char letter = playerSpell.back();
  playerSpell.pop_back();
  WordPanel::SetText(spellText.Get(), playerSpell);
  // The key goes back at the end of the row.
  AddCharacterKey(letter);
}

// Compares the label's text, not playerSpell, so whatever changes playerSpell must also update the
// label. A missing label counts as wrong.
bool SpellItemView::IsSpellRight() const {
  return spellItem && spellText && spellText->text() == spellItem->spell;
}

void SpellItemView::OnGenerateButtonClick() {
  if (!spellItem) return;
  if (!IsSpellRight()) {
    Toast(kWrongSpellTint);
    RefreshSpell();
    return;
  }
  std::shared_ptr<Item> item = spellItem->GenerateItem();
  if (ItemDisplayView* display = ItemDisplay(); display && item) display->SetUpItemDisplayView(item);
  ExploreManager* em = ExploreManager::Instance();
  if (em && em->expUICtr) em->expUICtr->ClearCharacterFragments();
  Player* player = Player::mainPlayer();
  GameManager* gm = GameManager::Instance();
  // currentLevelIndex is a position in mapIndexRecord, not a map index itself: with a record of
  // {2, 0, 1} and level 1, map 0 is marked. An index outside the record skips only this marking.
  if (player && gm && gm->gameDataCenter && player->currentLevelIndex >= 0 &&
      player->currentLevelIndex < static_cast<int>(player->mapIndexRecord.size()))
    MapEventsRecord::SpellFinishAtMapIndex(gm->gameDataCenter->mapEventsRecords(),
                                           player->mapIndexRecord[player->currentLevelIndex]);
  // The copy keeps the running function alive even if the callback replaces the stored one.
  CallBack callBack = createSuccessCallBack;
  if (callBack) callBack();
  QuitSpellItemView();
}

void SpellItemView::OnPronunceButtonClick() {
  if (!spellItem) return;
  if (!WordPanel::DeviceOnline()) {
    if (pronounceNotAvalableHintText) pronounceNotAvalableHintText->SetActive(true);
    return;
  }
  GameManager* gm = GameManager::Instance();
  if (gm && gm->pronounceManager) gm->pronounceManager->PronunceWordFromURL(spellItem->pronounciationURL);
}

void SpellItemView::QuitSpellItemView() {
  // A second quit during the zoom-out is ignored, so the release below is not queued twice. The
  // player and the walkers stay held until the zoom has ended.
  if (inZoomingOut) return;
  if (pronounceNotAvalableHintText) pronounceNotAvalableHintText->SetActive(false);
  CloseZoomHUD([] {
    WordPanel::SetPlayerInEvent(false);
    WordPanel::StartWalkers();
  });
}

void SpellItemView::Toast(const std::string& text) {
  if (tintHUD) tintHUD->SetUpSingleTextTintHUD(text);
  else if (ExploreManager* em = ExploreManager::Instance(); em && em->expUICtr) em->expUICtr->SetUpSingleTextTintHUD(text);
}

// Looks for a display under the parent canvas on first need and keeps it for later calls. Null
// when there is none; the item is made all the same.
ItemDisplayView* SpellItemView::ItemDisplay() {
  if (!itemDisplay) {
    engine::Transform* canvas = transform()->parent();
    auto found = canvas ? canvas->gameObject()->GetComponentsInChildren<ItemDisplayView>(true) : std::vector<ItemDisplayView*>{};
    if (!found.empty()) itemDisplay = found.front();
  }
  return itemDisplay.Get();
}

}  // namespace Quillmere
