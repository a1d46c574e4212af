/*
 * Takes a floor switch through its single press. Building it reads the paired cell and the
 * permanent record, so a switch pressed earlier comes back in its pressed look and leaves the pair
 * alone. An entry either presses at once or opens the word choice; the press itself happens in
 * MapEventTriggered, which changes the paired gear and records the switch.
 */
#include "explore/PressSwitch.h"

#include "explore/ExploreManager.h"
#include "explore/MapEventProperties.h"
#include "explore/NewMapGenerator.h"
#include "foundation/CommonData.h"
#include "foundation/Rounding.h"

namespace Quillmere {

void PressSwitch::InitializeWithAttachedInfo(int index, const MapAttachedInfoTile& attachedInfo) {
  mapIndex = index;
  PlaceOnTile(attachedInfo);
  hasTriggered = IsRecordedPermanently(mapIndex, OwnCell());
  // mapHeight goes into this conversion, so SetPosTransferSeed has to run before the switch is
  // initialized.
  engine::Vector3 cell = MapEventProperties::Cell(attachedInfo, "pairEventPos", mapHeight);
  pairEventPos = {cell.x, cell.y};
  const int row = RoundToInt(attachedInfo.position.y);
  if (hasTriggered) {
    ShowPressed(row);
    return;
  }
  if (mapItemRenderer && pressSwitchOn) mapItemRenderer->sprite = pressSwitchOn;
  SetSortingOrder(-row);
  CheckIsWordTriggeredAndShow();
}

void PressSwitch::ShowPressed(int row) {
  if (mapItemRenderer && pressSwitchOff) mapItemRenderer->sprite = pressSwitchOff;
  // Row 5 draws at -5 while unpressed and at -6 once pressed.
  SetSortingOrder(-row - 1);
  if (bc2d) bc2d->SetEnabled(true);
  if (tmPro) tmPro->SetEnabled(false);
  if (NewMapGenerator* gen = Builder()) gen->SetWalkCode(transform()->position(), 0);
}

void PressSwitch::EnterMapEvent(BattlePlayerController* bp) {
  if (hasTriggered) {
    ReleasePlayer(bp);
    return;
  }
  if (!isWordTriggered()) {
    MapEventTriggered(true, bp);
    return;
  }
  if (ExploreManager* em = Driver()) em->ShowWordsChoosePlane(wordsArray, std::nullopt);
  else ReleasePlayer(bp);
}

void PressSwitch::MapEventTriggered(bool isSuccess, BattlePlayerController* bp) {
  ReleasePlayer(bp);
  // A wrong choice frees the player but leaves the switch unpressed for another try; a second
  // press must not change the pair again.
  if (hasTriggered || !isSuccess) return;
  PlayAudio(CommonData::switchAudioName);
  hasTriggered = true;
  ShowPressed(RoundToInt(transform()->position().y));
  if (NewMapGenerator* gen = Builder()) gen->ChangeMapEventStatusAtPosition({pairEventPos.x, pairEventPos.y, 0});
  RecordPermanently(mapIndex, OwnCell());
}

void PressSwitch::Reflect(engine::FieldVisitor& f) {
  MapEvent::Reflect(f);
  f("pairEventPos", pairEventPos);
  f("mapHeight", mapHeight);
  f("hasTriggered", hasTriggered);
  f("pressSwitchOn", pressSwitchOn);
  f("pressSwitchOff", pressSwitchOff);
  f("mapIndex", mapIndex);
}

}  // namespace Quillmere
