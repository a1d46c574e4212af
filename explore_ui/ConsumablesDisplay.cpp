/*
 * Spreads the player's quick-use items over a fixed row of cells, one page at a time. Each fill
 * clears the row, walks consumables and then special items as one sequence, skips the earlier page
 * and places what follows. The cells get a callback that fills the row again after a use and then
 * refreshes the status plane.
 */
#include "explore_ui/ConsumablesDisplay.h"

#include <algorithm>
#include <memory>

#include "explore_ui/ConsumablesCell.h"
#include "foundation/CommonData.h"
#include "foundation/GameManager.h"
#include "foundation/SoundManager.h"
#include "model/Consumables.h"
#include "model/Player.h"
#include "model/SpecialItem.h"

namespace Quillmere {

void ConsumablesDisplay::Awake() {
  if (!changeConsumablesButton) return;
  engine::Handle<ConsumablesDisplay> self(this);
  changeConsumablesButton->onClick.AddListener([self] {
    if (self) self->ChangeConsumablesDisplayIndex();
  });
}

void ConsumablesDisplay::InitConsumablesDisplay(CallBack refresh) { refreshPlayerStatusPlane = std::move(refresh); }

void ConsumablesDisplay::ClearConsumablesButtons() {
  for (auto& cell : consCells)
    if (cell) cell->ClearConsumablesCell();
}

void ConsumablesDisplay::SetUpConsumablesButtons() {
  // Cells that this page does not fill stay empty and disabled.
  ClearConsumablesButtons();
  Player* player = Player::mainPlayer();
  if (!player) return;
  // Limited by the real number of cells, which keeps the index into consCells in range.
  const int count = std::min<int>(consumablesDisplayCount, static_cast<int>(consCells.size()));
  // On page 1 with five to a page, 3 consumables and 4 special items, the first five are skipped
  // and the last two special items go into cells 0 and 1.
  const int skip = consumablesDisplayIndex * consumablesDisplayCount;
  int skipped = 0, filled = 0;
  engine::Handle<ConsumablesDisplay> self(this);
  CallBack refresh = [self] {
    // The status plane's callback is read when this runs, so one bound later is still used.
    if (!self) return;
    self->SetUpConsumablesButtons();
    if (self->refreshPlayerStatusPlane) self->refreshPlayerStatusPlane();
  };
  auto place = [&](const std::shared_ptr<Item>& item) {
    if (skipped < skip) {
      ++skipped;
      return;
    }
    // A missing cell still uses up its place, so the item meant for it is not shown.
    if (ConsumablesCell* cell = consCells[filled].Get()) cell->SetUpConsumablesCell(item, refresh);
    ++filled;
  };
  for (const auto& c : player->allConsumablesInBag) {
    if (filled >= count) return;
    if (c && !c->isShowInBagOnly) place(c);
  }
  for (const auto& s : player->allSpecialItemsInBag) {
    if (filled >= count) return;
    if (s && !s->isShowInBagOnly) place(s);
  }
}

void ConsumablesDisplay::ChangeConsumablesDisplayIndex() {
  if (GameManager* gm = GameManager::Instance(); gm && gm->soundManager)
    gm->soundManager->PlayAudioClip(CommonData::bagAudioName);
  // Flips between pages 0 and 1, and the arrow is turned by 180 degrees on page 1.
  consumablesDisplayIndex = consumablesDisplayIndex == 1 ? 0 : 1;
  if (changeConsumablesIcon)
    changeConsumablesIcon->transform()->SetLocalRotation(consumablesDisplayIndex == 1 ? 180.f : 0.f);
  SetUpConsumablesButtons();
}

void ConsumablesDisplay::Reflect(engine::FieldVisitor& f) {
  f("consCells", consCells);
  f("changeConsumablesIcon", changeConsumablesIcon);
  f("consumablesDisplayIndex", consumablesDisplayIndex);
  f("consumablesDisplayCount", consumablesDisplayCount);
  f("changeConsumablesButton", changeConsumablesButton);
}

}  // namespace Quillmere
