#pragma once
#include "foundation/ui/ScreenController.h"

namespace Quillmere {

// The play records screen "PlayRecordCanvas", opened from home; the screen manager owns the canvas
// and calls the teardown when it removes it.
class PlayRecordViewController : public ScreenController {
  ENGINE_COMPONENT(PlayRecordViewController)

 public:
  // Disables the canvas, unloads "playrecord/canvas" with its objects, destroys the canvas object
  // 0.3 s later.
  void DestroyInstances() override;
};

}  // namespace Quillmere
