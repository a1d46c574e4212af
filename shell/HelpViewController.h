#pragma once
#include "engine/core/Component.h"

namespace Quillmere {

// The help pop-up opened from the bestiary and the guide. Until its pages are drawn it
// opens nothing.
class HelpViewController : public engine::Component {
  ENGINE_COMPONENT(HelpViewController)

 public:
  void SetUpHelpView() {}
};

}  // namespace Quillmere
