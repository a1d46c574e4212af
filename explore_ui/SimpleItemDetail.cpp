/*
 * Fills a small item panel and runs its slide in, wait and slide out. Set-up clears the old item,
 * writes the new one, then starts the routine; the routine handle is the shared state that lets a
 * later item cut off the earlier run.
 */
#include "explore_ui/SimpleItemDetail.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "model/Item.h"

namespace Quillmere {

void SimpleItemDetail::SetupSimpleItemDetail(const Item& item) {
  // Clearing first keeps the previous item's text or icon from staying in a field that the steps
  // below leave unset.
  ClearItemDetail();
  if (itemName) itemName->SetText(item.itemName);
  if (itemIconBackground) itemIconBackground->SetSprite(frames.FrameOf(item));
  ItemFrames::FillDescriptions(item, itemDescription.Get(), attachedDescription.Get());
  ItemFrames::FillIcon(item, itemIcon.Get());
  // Integer division drops the remainder: a price of 100 shows as 12.
  if (priceText) priceText->SetText(std::to_string(item.price / 8));
  ShowSimpleItemDetail();
}

void SimpleItemDetail::ClearItemDetail() {
  for (const auto& text : {itemName, itemDescription, attachedDescription, priceText})
    if (text) text->SetText("");
  if (itemIcon) {
    itemIcon->SetSprite(nullptr);
    itemIcon->SetEnabled(false);
  }
}

void SimpleItemDetail::ShowSimpleItemDetail() {
  // Without this, the earlier routine would wake later and slide the new item's panel away too
  // soon.
  engine::StopRoutine(simpleItemDetailRoutine);
  simpleItemDetailRoutine = engine::StartRoutine(this, SlideInAndOut());
}

engine::Routine SimpleItemDetail::SlideInAndOut() {
  engine::Transform* t = transform();
  t->SetLocalPosition(itemDetailMoveStart);
  engine::DoLocalMoveX(t, static_cast<float>(itemDetailMoveEndX), flyDuration);
  // The move does not block the routine, so its duration is part of the wait: with the defaults
  // 0.3 + 1.5 = 1.8 s, of which 1.5 s are spent at rest.
  co_await engine::WaitForSeconds(flyDuration + stayDuration);
  engine::DoLocalMoveX(t, itemDetailMoveStart.x, flyDuration);
}

void SimpleItemDetail::Reflect(engine::FieldVisitor& f) {
  f("itemName", itemName);
  f("itemDescription", itemDescription);
  f("attachedDescription", attachedDescription);
  f("itemIcon", itemIcon);
  f("itemIconBackground", itemIconBackground);
  f("priceText", priceText);
  frames.Reflect(f);
  f("flyDuration", flyDuration);
  f("stayDuration", stayDuration);
  f("itemDetailMoveStart", itemDetailMoveStart);
  f("itemDetailMoveEndX", itemDetailMoveEndX);
}

}  // namespace Quillmere
