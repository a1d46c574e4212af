/*
 * Shows one item of the quick-use strip and uses it up on a tap. The strip fills or clears the
 * cell and passes a refresh callback; after a successful use the item is removed from the player,
 * the skill buttons are updated and that callback rebuilds the strip, this cell included.
 */
#include "explore_ui/ConsumablesCell.h"

#include <string>

#include "battle/BattleAgentController.h"
#include "explore/ExploreManager.h"
#include "explore_ui/ExploreUICotroller.h"
#include "foundation/CommonData.h"
#include "foundation/GameDataCenter.h"
#include "foundation/GameManager.h"
#include "foundation/SoundManager.h"
#include "model/Consumables.h"
#include "model/Player.h"
#include "model/SpecialItem.h"

namespace Quillmere {

void ConsumablesCell::Awake() {
  if (!consumablesButton) return;
  engine::Handle<ConsumablesCell> self(this);
  consumablesButton->onClick.AddListener([self] {
    if (self) self->OnConsumablesClick();
  });
}

// A null item gives a cell with no icon and no count, and a tap on it does nothing.
void ConsumablesCell::SetUpConsumablesCell(std::shared_ptr<Item> shown, CallBack refresh) {
  if (consumablesButton) consumablesButton->SetInteractable(true);
  std::shared_ptr<engine::Sprite> sprite;
  if (GameManager* gm = GameManager::Instance(); gm && gm->gameDataCenter && shown)
    sprite = gm->gameDataCenter->GetGameItemSprite(*shown);
  if (itemIcon) {
    itemIcon->SetSprite(sprite);
    itemIcon->SetEnabled(sprite != nullptr);
  }
  if (itemCount) itemCount->SetText(shown ? std::to_string(shown->itemCount) : std::string());
  item = std::move(shown);
  refreshCallBack = std::move(refresh);
}

// Dropping the item also lets go of the cell's share in its ownership.
void ConsumablesCell::ClearConsumablesCell() {
  if (itemIcon) {
    itemIcon->SetSprite(nullptr);
    itemIcon->SetEnabled(false);
  }
  if (itemCount) itemCount->SetText("");
  if (consumablesButton) consumablesButton->SetInteractable(false);
  item = nullptr;
}

void ConsumablesCell::OnConsumablesClick() {
  // This copy keeps the item alive to the end of the method, although the refresh can clear or
  // replace the cell's own pointer.
  std::shared_ptr<Item> used = item;
  Player* player = Player::mainPlayer();
  if (!used || !player) return;
  GameManager* gm = GameManager::Instance();
  SoundManager* sound = gm ? gm->soundManager.Get() : nullptr;
  ExploreManager* em = ExploreManager::Instance();
  ExploreUICotroller* hud = em ? em->expUICtr.Get() : nullptr;

  // The class and the itemType must agree; an item that fits neither branch is not used up.
  if (auto* consumable = dynamic_cast<Consumables*>(used.get()); consumable && used->itemType == ItemType::Consumables) {
    BattleAgentController* bp = player->battleAgentCtr();
    consumable->UseConsumables(bp);
    // Checked right after use, since the item may have raised the player's experience.
    if (player->LevelUpIfExperienceEnough()) {
      if (bp) bp->SetEffectAnim(CommonData::levelUpEffectName, nullptr, 1, 0, false);
      if (sound) sound->PlayAudioClip(CommonData::levelUpAudioName);
      if (hud) hud->ShowLevelUpPlane();
    }
    if (sound && !consumable->audioName.empty()) sound->PlayAudioClip(consumable->audioName);
  } else if (auto* special = dynamic_cast<SpecialItem*>(used.get()); special && used->itemType == ItemType::SpecialItem) {
    bool tookEffect = false;
    special->UseSpecialItem(nullptr, nullptr, &tookEffect);
    if (!tookEffect) return;  // kept: it said why, or it works elsewhere
  } else {
    return;
  }
  player->RemoveItem(used, 1);
  // Using an item can change the player's mana, which decides which skills can be cast.
  if (hud) hud->UpdateActiveSkillButtons();
  // The refresh sets this cell up again and so overwrites refreshCallBack; calling a copy keeps
  // the running function from being replaced under itself.
  if (CallBack refresh = refreshCallBack) refresh();
}

void ConsumablesCell::Reflect(engine::FieldVisitor& f) {
  f("itemIcon", itemIcon);
  f("itemCount", itemCount);
  f("consumablesButton", consumablesButton);
}

}  // namespace Quillmere
