#include "explore/PressSwitch.h"

#include "explore/MapEventProperties.h"

namespace Quillmere {

void PressSwitch::InitializeWithAttachedInfo(int index, const MapAttachedInfoTile& attachedInfo) {
  mapIndex = index;
  PlaceOnTile(attachedInfo);
  engine::Vector3 cell = MapEventProperties::Cell(attachedInfo, "pairEventPos", mapHeight);
  pairEventPos = {cell.x, cell.y};
  hasTriggered = false;
  if (mapItemRenderer && pressSwitchOn) mapItemRenderer->sprite = pressSwitchOn;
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
