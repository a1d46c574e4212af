#include "shell/AchievementView.h"

#include "model/Player.h"

namespace Quillmere {

void AchievementView::SetUpAchievementView(const LearnTitleQualification& qualification) {
  if (Player* player = Player::mainPlayer()) player->totalGold += qualification.rewardGold;
}

}  // namespace Quillmere
