#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Quillmere {

// The controls of the home screen; its controller sets it up and owns it.
class HomeView : public engine::Component {
  ENGINE_COMPONENT(HomeView)

 public:
  engine::Handle<engine::GameObject> noNetHint;

  void ShowNoAvalableNetHintHUD();
  void HideNoAvalableNetHintHUD();
  void Reflect(engine::FieldVisitor& f) override { f("noNetHint", noNetHint); }
};

}  // namespace Quillmere
