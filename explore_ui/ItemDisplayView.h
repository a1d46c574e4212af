#pragma once
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "explore_ui/ItemFrames.h"
#include "foundation/ZoomHUD.h"

namespace Quillmere {

class Item;

// The panel of a newly made item on "ExploreCanvas": once confirmed the item lies on the
// map at the player, and the player walks on.
class ItemDisplayView : public ZoomHUD {
  ENGINE_COMPONENT(ItemDisplayView)

 public:
  engine::Handle<engine::Image> itemIconBackground;
  engine::Handle<engine::Image> itemIcon;
  engine::Handle<engine::Text> itemName;
  engine::Handle<engine::Text> itemDecription;
  engine::Handle<engine::Text> attachedItemDescription;
  ItemFrames frames;
  std::shared_ptr<Item> rewardItem;
  engine::Handle<engine::Button> confirmButton;

  void Awake() override;
  void SetUpItemDisplayView(std::shared_ptr<Item> item);
  void OnConfirmButtonClick() { QuitItemDisplayView(); }
  void QuitItemDisplayView();
  void SetUpRewardInMap();

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
