#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "foundation/CallBack.h"
#include "foundation/VyrWord.h"

namespace Quillmere {

class SpecialItem;

// The key-door panel on "ExploreCanvas": pick a tool from the bag, then spell the door's
// word with the key's hints. Opened by the exploration HUD.
class KeyDoorOperatorView : public engine::Component {
  ENGINE_COMPONENT(KeyDoorOperatorView)

 public:
  // The success callback gets the spelled word, or an empty word when a tool opened the
  // door without spelling.
  void SetUpKeyDoorOperatorView(const std::vector<SpecialItem*>& keys, const VyrWord& keyDoorWord,
                                CallBackWithWord unlockSuccessCallBack, CallBack unlockFailCallBack);
};

}  // namespace Quillmere
