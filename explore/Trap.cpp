#include "explore/Trap.h"

namespace Quillmere {

void Trap::InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) {
  (void)mapIndex;
  PlaceOnTile(attachedInfo);
  trapType = attachedInfo.type == "fireTrap"     ? TrapType::Fire
             : attachedInfo.type == "poisonTrap" ? TrapType::Poison
                                                 : TrapType::Thorn;
  std::shared_ptr<engine::Sprite> picture = trapType == TrapType::Fire     ? fireTrapSprite
                                            : trapType == TrapType::Poison ? poisonTrapSprite
                                                                           : thornTrapOnSprite;
  if (mapItemRenderer && picture) mapItemRenderer->sprite = picture;
}

void Trap::SetTrapOff() {
  if (bc2d) bc2d->SetEnabled(false);
  if (trapType == TrapType::Thorn && mapItemRenderer && thornTrapOffSprite) mapItemRenderer->sprite = thornTrapOffSprite;
}

void Trap::Reflect(engine::FieldVisitor& f) {
  MapEvent::Reflect(f);
  f("thornTrapOnSprite", thornTrapOnSprite);
  f("thornTrapOffSprite", thornTrapOffSprite);
  f("fireTrapSprite", fireTrapSprite);
  f("poisonTrapSprite", poisonTrapSprite);
  f("trapType", trapType);
}

}  // namespace Quillmere
