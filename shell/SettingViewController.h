#pragma once
#include "foundation/ui/ScreenController.h"

namespace Quillmere {

// The settings screen "SettingCanvas": volume, automatic pronunciation and the word list.
// Opened from home and the pause panel; the screen manager owns the canvas.
class SettingViewController : public ScreenController {
  ENGINE_COMPONENT(SettingViewController)

 public:
  // Something was changed since the screen opened; leaving saves the settings then.
  bool settingChanged = false;

  // Takes the volume slider's fraction, limited to 0..1, as the settings' volume and
  // applies it to the music and effects at once.
  void ChangeVolume(float volume);
  // Opens the screen on the cached settings; until the screen is drawn it shows nothing.
  void SetUpSettingView() {}
  // Unloads "setting/canvas" with its objects and destroys the canvas object 0.3 s later.
  void DestroyInstances() override;
};

}  // namespace Quillmere
