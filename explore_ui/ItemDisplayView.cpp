/*
 * Shows a new item and, after the panel closes, puts it on the map. The item is kept in rewardItem
 * from opening until SetUpRewardInMap hands it to the map generator. Confirming only starts the
 * closing; the reward and the player's release follow from its callback.
 */
#include "explore_ui/ItemDisplayView.h"

#include "battle/BattlePlayerController.h"
#include "explore/ExploreManager.h"
#include "explore_ui/HudSupport.h"
#include "model/Item.h"

namespace Quillmere {

void ItemDisplayView::Awake() { BindButton(this, confirmButton, &ItemDisplayView::OnConfirmButtonClick); }

void ItemDisplayView::SetUpItemDisplayView(std::shared_ptr<Item> item) {
  rewardItem = std::move(item);
  gameObject()->SetActive(true);
  if (rewardItem) {
    if (itemIconBackground) itemIconBackground->SetSprite(frames.FrameOf(*rewardItem));
    ItemFrames::FillIcon(*rewardItem, itemIcon.Get());
    if (itemName) itemName->SetText(rewardItem->itemName);
    ItemFrames::FillDescriptions(*rewardItem, itemDecription.Get(), attachedItemDescription.Get());
  }
  OpenZoomHUD();
}

void ItemDisplayView::QuitItemDisplayView() {
  engine::Handle<ItemDisplayView> self(this);
  CloseZoomHUD([self] {
    if (self) self->SetUpRewardInMap();
  });
}

// Reads the player's position only now, so the item lands where the player stands at closing.
void ItemDisplayView::SetUpRewardInMap() {
  ExploreManager* em = ExploreManager::Instance();
  if (!em) return;
  if (em->newMapGenerator && em->battlePlayerCtr && rewardItem)
    em->newMapGenerator->SetUpRewardInMap(rewardItem, em->battlePlayerCtr->transform()->position());
  // Clearing it keeps a second call from placing the same item twice. The walkers and the player
  // are released even if nothing was placed.
  rewardItem = nullptr;
  em->MapWalkableEventsStartAction();
  if (em->battlePlayerCtr) em->battlePlayerCtr->isInEvent = false;
}

void ItemDisplayView::Reflect(engine::FieldVisitor& f) {
  ZoomHUD::Reflect(f);
  f("itemIconBackground", itemIconBackground);
  f("itemIcon", itemIcon);
  f("itemName", itemName);
  f("itemDecription", itemDecription);
  f("attachedItemDescription", attachedItemDescription);
  frames.Reflect(f);
  f("confirmButton", confirmButton);
}

}  // namespace Quillmere
