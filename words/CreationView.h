#pragma once
#include "engine/core/Component.h"
#include "foundation/CallBack.h"

namespace Quillmere {

// The strip of collected letter fragments on "ExploreCanvas" with its create button,
// which opens the floor's spell-item panel. Until the strip is drawn it shows nothing.
class CreationView : public engine::Component {
  ENGINE_COMPONENT(CreationView)

 public:
  // Keeps the create callback and hides the create button.
  void InitCharacterFragmentsHUD(CallBack spellCallBack);
  void ClearCharacterFragments() {}
  void UpdateCharactersCollected() {}
  void HideCreateButton() {}

 private:
  CallBack spellCallBack_;
};

}  // namespace Quillmere
