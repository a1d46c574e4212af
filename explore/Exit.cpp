#include "explore/Exit.h"

#include "explore/MapEventProperties.h"

namespace Quillmere {

namespace {
void SetShown(const engine::Handle<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}
}  // namespace

void Exit::SealExit(SealType sealType) {
  isOpen = false;
  SetShown(sealAnimReturn, sealType == SealType::ReturnExit);
  SetShown(sealAnimBoss, sealType == SealType::Boss);
}

void Exit::OpenSeal() {
  isOpen = true;
  SetShown(sealAnimReturn, false);
  SetShown(sealAnimBoss, false);
}

void Exit::InitializeWithAttachedInfo(int mapIndex, const MapAttachedInfoTile& attachedInfo) {
  (void)mapIndex;
  PlaceOnTile(attachedInfo);
  direction = MapEventProperties::Int(attachedInfo, "direction", 0);
}

void Exit::Reflect(engine::FieldVisitor& f) {
  MapEvent::Reflect(f);
  f("direction", direction);
  f("sealAnimReturn", sealAnimReturn);
  f("sealAnimBoss", sealAnimBoss);
  f("isOpen", isOpen);
  f("exitType", exitType);
}

}  // namespace Quillmere
