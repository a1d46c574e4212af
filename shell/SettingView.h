#pragma once
#include "engine/core/Component.h"
#include "foundation/CallBack.h"
#include "foundation/GameSettings.h"

namespace Quillmere {

class VyrSlider;

// The volume setting limited to 0..1; anything that is not a number gives 0.
float LimitVolume(float volume);

// The controls of the settings screen; the screen's controller sets it up and owns it.
class SettingView : public engine::Component {
  ENGINE_COMPONENT(SettingView)

 public:
  // The volume slider on a 0 to 100 scale.
  engine::Handle<VyrSlider> volumeControl;

  void SetUpSettingView(const GameSettings& settings, CallBackWithFloat volumeChangeCallBack);

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
