#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "foundation/CallBack.h"
#include "foundation/VyrWord.h"

namespace Quillmere {

// The floor review quiz over the floor's word records on "ExploreCanvas", opened from
// the review pool. Until the quiz is drawn it declines at once: nothing starts and the
// player walks on.
class WordRecordQuizView : public engine::Component {
  ENGINE_COMPONENT(WordRecordQuizView)

 public:
  // enterQuizCallBack runs when the player starts the quiz.
  void SetUpwordRecordQuizView(const std::vector<VyrWord>& sourceWords, CallBack enterQuizCallBack);
};

}  // namespace Quillmere
