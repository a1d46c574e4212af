#pragma once
#include "engine/core/Component.h"

namespace Quillmere {

// The prompt that asks the player to review the game in the store, on "ExploreCanvas".
// Until it is drawn it opens nothing.
class CommentRecommendHUD : public engine::Component {
  ENGINE_COMPONENT(CommentRecommendHUD)

 public:
  void SetUpCommentRecommendHUD() {}
};

}  // namespace Quillmere
