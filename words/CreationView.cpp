/*
 * Shows the collected letters as a row of pooled images and offers the create button once they
 * suffice for the floor's spell word. Each refresh empties the row, rebuilds it from the player's
 * letters and then decides on the button. InitCharacterFragmentsHUD has to supply the callback
 * before a click can lead anywhere, and the click checks the letters again before calling it.
 */
#include "words/CreationView.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "explore/ExploreManager.h"
#include "explore/NewMapGenerator.h"
#include "explore_ui/HudSupport.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/GameManager.h"
#include "foundation/TintHUD.h"
#include "model/Player.h"
#include "model/SpellItem.h"
#include "words/WordPanelCommon.h"

namespace Quillmere {

void CreationView::Reflect(engine::FieldVisitor& f) {
  f("characterFragmentsContainer", characterFragmentsContainer);
  f("characterFragmentModel", characterFragmentModel);
  f("characterFragmentPool", characterFragmentPool);
  f("createButton", createButton);
  f("hintHUD", hintHUD);
}

void CreationView::Awake() { BindButton(this, createButton, &CreationView::OnSpellButtonClick); }

void CreationView::InitCharacterFragmentsHUD(CallBack callBack) {
  spellCallBack = std::move(callBack);
  HideCreateButton();
}

void CreationView::ClearCharacterFragments() {
  if (characterFragmentPool && characterFragmentsContainer)
    characterFragmentPool->AddChildInstancesToPool(characterFragmentsContainer.Get());
}

void CreationView::UpdateCharactersCollected() {
  // Emptied even when the player or the sprites are not there, so old letters neither stay nor
  // double up.
  ClearCharacterFragments();
  Player* player = Player::mainPlayer();
  GameManager* gm = GameManager::Instance();
  if (player && gm && gm->gameDataCenter && characterFragmentPool && characterFragmentModel) {
    const auto& sprites = gm->gameDataCenter->allCharacterSprites();
    for (char letter : player->allCollectedCharacters) {
      auto* image = characterFragmentPool->GetInstance<engine::Image>(characterFragmentModel.Get(),
                                                                      characterFragmentsContainer.Get());
      if (!image) break;
      // The letter 'b' looks for the sprite named "character_b". Without a match the image gets
      // null, so a reused one does not keep an earlier letter.
      const std::string name = std::string("character_") + letter;
      auto sprite = std::find_if(sprites.begin(), sprites.end(), [&](const auto& s) { return s && s->name() == name; });
      image->SetSprite(sprite != sprites.end() ? *sprite : nullptr);
    }
  }
  UpdateCharacterFragmentsButton();
}

void CreationView::UpdateCharacterFragmentsButton() {
  if (!CharactersEnoughToSpell()) {
    HideCreateButton();
    return;
  }
  if (createButton) createButton->gameObject()->SetActive(true);
  // Shown on each call that finds enough letters, not just the first.
  if (hintHUD) hintHUD->SetUpSingleTextTintHUD(kEnoughTint);
  else if (ExploreManager* em = ExploreManager::Instance(); em && em->expUICtr)
    em->expUICtr->SetUpSingleTextTintHUD(kEnoughTint);
}

bool CreationView::CharactersEnoughToSpell() const {
  ExploreManager* em = ExploreManager::Instance();
  Player* player = Player::mainPlayer();
  if (!em || !em->newMapGenerator || !em->newMapGenerator->spellItemOfCurrentLevel || !player) return false;
  const std::string& spell = em->newMapGenerator->spellItemOfCurrentLevel->spell;
  const std::vector<char>& collected = player->allCollectedCharacters;
  // The sizes must agree before letters are looked up. For "cat", the letters t, c, a pass in that
  // order too, while c, a fail here and c, a, r fail on the missing t.
  if (spell.empty() || collected.size() != spell.size()) return false;
  return std::all_of(spell.begin(), spell.end(),
                     [&](char c) { return std::find(collected.begin(), collected.end(), c) != collected.end(); });
}

void CreationView::HideCreateButton() {
  if (createButton) createButton->gameObject()->SetActive(false);
}

void CreationView::OnSpellButtonClick() {
  // Walkers stop before the check and start again here only when no callback runs; otherwise they
  // are left stopped for the callback.
  WordPanel::StopWalkers();
  if (CharactersEnoughToSpell() && spellCallBack) spellCallBack();
  else WordPanel::StartWalkers();
}

}  // namespace Quillmere
