#pragma once
#include "foundation/ui/ScreenController.h"

namespace Quillmere {

// The word book on the screen "RecordCanvas", opened from home; the screen manager owns
// the canvas and calls the teardown when it removes it.
class RecordViewController : public ScreenController {
  ENGINE_COMPONENT(RecordViewController)

 public:
  // Unloads "record/canvas" with its objects and destroys the canvas object 0.3 s later.
  void DestroyInstances() override;
};

}  // namespace Quillmere
