#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ZoomHUD.h"
#include "model/LearnTitleQualification.h"

namespace Quillmere {

// The pop-up of a learning title just earned, on "ExploreCanvas": the title, what it
// asked for and its gold, paid at once. The floor's walkers stand still while it shows.
// The exploration HUD opens it after a meaning choice; sharing the card comes with the
// share screen.
class AchievementView : public ZoomHUD {
  ENGINE_COMPONENT(AchievementView)

 public:
  static constexpr const char* kShareHint = "分享后可获得额外{0}金币奖励";

  engine::Handle<engine::Text> achievementText;
  engine::Handle<engine::Text> qualificaitonText;
  engine::Handle<engine::Text> rewardText;
  engine::Handle<engine::Text> shareHintText;
  engine::Handle<engine::Button> quitButton;
  LearnTitleQualification currentQulification;

  void Awake() override;
  void SetUpAchievementView(const LearnTitleQualification& qualification);
  // Zooms out; the walkers start again once it has.
  void OnQuitButtonClick();

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
