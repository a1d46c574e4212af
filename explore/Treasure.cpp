#include "explore/Treasure.h"

#include "explore/MapEventProperties.h"
#include "explore/TreasureBox.h"

namespace Quillmere {

void Treasure::PlayAnimAndAudio(CallBack cb) {
  if (cb) cb();
}

void Treasure::Reflect(engine::FieldVisitor& f) {
  MapEvent::Reflect(f);
  f("treasureType", treasureType);
}

void TreasureBox::InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) {
  MapEvent::InitializeWithAttachedInfo(mapIndex, attachedInfo);
  bool gold = MapEventProperties::Int(attachedInfo, "type", 0) == 1;
  treasureType = gold ? TreasureType::GoldTreasureBox : TreasureType::NormalTreasureBox;
  if (gold && mapItemRenderer && goldTreasureBoxSprite) mapItemRenderer->sprite = goldTreasureBoxSprite;
}

void TreasureBox::Reflect(engine::FieldVisitor& f) {
  Treasure::Reflect(f);
  f("goldTreasureBoxSprite", goldTreasureBoxSprite);
}

}  // namespace Quillmere
