/*
 * Sets the volume slider from the saved settings and keeps volumes within range.
 */
#include "shell/SettingView.h"

#include <algorithm>
#include <cmath>

#include "foundation/VyrSlider.h"

namespace Quillmere {

// NaN is caught first because clamp would return it unchanged, and converting it to int below
// would be undefined.
float LimitVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

void SettingView::SetUpSettingView(const GameSettings& settings, CallBackWithFloat volumeChangeCallBack) {
  if (!volumeControl) return;
  // The cast drops the fraction: 0.756 shows as 75. The value is set before the slider receives
  // the new callback.
  volumeControl->SetValue(static_cast<int>(LimitVolume(settings.systemVolume) * 100));
  volumeControl->InitVyrSlider(std::move(volumeChangeCallBack));
}

void SettingView::Reflect(engine::FieldVisitor& f) { f("volumeControl", volumeControl); }

}  // namespace Quillmere
