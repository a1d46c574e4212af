#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/InstancePool.h"

namespace Quillmere {

// Short white text toasts that stand, rise and fade on real time, and the gold-gain
// line that stays for a while of game time. Sits on a screen canvas; several toasts
// may float at once, each taken from and given back to its pool.
class TintHUD : public engine::Component {
  ENGINE_COMPONENT(TintHUD)

 public:
  engine::Handle<engine::GameObject> tintTextModel;
  engine::Handle<engine::Transform> tintTextContainer;
  engine::Handle<InstancePool> tintTextPool;
  engine::Handle<engine::Text> goldTintText;
  engine::Handle<engine::Image> goldIcon;
  std::vector<engine::Handle<engine::Text>> singleTextTints;

  float tintHUDStayDuration = 1;
  float tintHUDFloatDuration = 0.5f;
  int singleTintTextFloatSpeed = 200;
  float goldTintStayDuration = 1;

  void SetUpSingleTextTintHUD(const std::string& tint);
  void SetUpGoldTintHUD(int goldGain);
  void QuitTintHUD();
  engine::Routine SingleTextFloatAndDisappear(std::string tint);
  engine::Routine GoldTintLatelyDisappear(int goldCount);

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
