#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "foundation/CallBack.h"
#include "foundation/VyrWord.h"

namespace Quillmere {

// The word card over the floor's word records on "ExploreCanvas", opened by the
// exploration HUD on the most recent record. Until the card is drawn it closes at once.
class WordDetailHUD : public engine::Component {
  ENGINE_COMPONENT(WordDetailHUD)

 public:
  // quitCallBack runs when the card has closed.
  void SetUpWordDetailHUD(const std::vector<VyrWord>& wordRecords, CallBack quitCallBack);
};

}  // namespace Quillmere
