#include "battle/BattlePlayerUIController.h"

namespace Quillmere {

void BattlePlayerUIController::ShowLevelUpPlane() { mLevelUpPlaneShown = true; }

}  // namespace Quillmere
