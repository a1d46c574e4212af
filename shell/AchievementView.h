#pragma once
#include "engine/core/Component.h"
#include "model/LearnTitleQualification.h"

namespace Quillmere {

// The pop-up of a learning title just earned, on "ExploreCanvas"; the exploration HUD
// opens it after a right answer.
class AchievementView : public engine::Component {
  ENGINE_COMPONENT(AchievementView)

 public:
  // Pays the title's reward gold to the player at once.
  void SetUpAchievementView(const LearnTitleQualification& qualification);
};

}  // namespace Quillmere
