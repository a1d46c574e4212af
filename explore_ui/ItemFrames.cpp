/*
 * Chooses the frame, texts and icon that an item panel shows. Both the item type and the actual
 * class are checked, so an item marked as equipment that is not an Equipment gets the gray frame.
 */
#include "explore_ui/ItemFrames.h"

#include "foundation/GameDataCenter.h"
#include "foundation/GameManager.h"
#include "model/Equipment.h"

namespace Quillmere {

std::shared_ptr<engine::Sprite> ItemFrames::FrameOf(const Item& item) const {
  const auto* equipment = item.itemType == ItemType::Equipment ? dynamic_cast<const Equipment*>(&item) : nullptr;
  if (!equipment) return grayFrame;
  switch (equipment->quality) {
    case EquipmentQuality::Blue: return blueFrame;
    case EquipmentQuality::Gold: return goldFrame;
    case EquipmentQuality::Purple: return purpleFrame;
    default: return grayFrame;
  }
}

void ItemFrames::FillDescriptions(const Item& item, engine::Text* description, engine::Text* attached) {
  std::string main, extra;
  if (item.itemType == ItemType::Equipment) {
    main = item.itemDescription;
    if (const auto* equipment = dynamic_cast<const Equipment*>(&item)) extra = equipment->attachedPropertyDescription;
  } else if (item.itemType != ItemType::SpellItem) {
    extra = item.itemDescription;
  }
  // Both texts are written even when empty, which wipes what a previous item left in a reused
  // panel.
  if (description) description->SetText(main);
  if (attached) attached->SetText(extra);
}

void ItemFrames::FillIcon(const Item& item, engine::Image* icon) {
  if (!icon) return;
  GameManager* gm = GameManager::Instance();
  std::shared_ptr<engine::Sprite> sprite = gm && gm->gameDataCenter ? gm->gameDataCenter->GetGameItemSprite(item) : nullptr;
  icon->SetSprite(sprite);
  // The image is switched off without a sprite, and on again for the next item that has one.
  icon->SetEnabled(sprite != nullptr);
}

}  // namespace Quillmere
