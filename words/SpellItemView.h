#pragma once
#include "engine/core/Component.h"
#include "foundation/CallBack.h"

namespace Quillmere {

class SpellItem;

// The spelling pop-up of the floor's spell item on "ExploreCanvas", opened by the HUD's
// letter strip once the collected letters suffice.
class SpellItemView : public engine::Component {
  ENGINE_COMPONENT(SpellItemView)

 public:
  // createSuccessCallBack runs after a correct spelling has made the item.
  void SetUpSpellView(SpellItem* spellItem, CallBack createSuccessCallBack);
};

}  // namespace Quillmere
