#include "battle/BattlePlayerUIController.h"

namespace Quillmere {

void BattlePlayerUIController::ShowLevelUpPlane() {}

}  // namespace Quillmere
