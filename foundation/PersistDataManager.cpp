#include "foundation/PersistDataManager.h"

#include "foundation/CommonData.h"
#include "foundation/DataHandler.h"
#include "foundation/GameManager.h"

namespace Quillmere {

bool PersistDataManager::SaveGameSettings() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return false;
  return DataHandler::SaveInstanceDataToFile(&gm->gameDataCenter->gameSettings(),
                                             CommonData::persistDataPath() + "/" + "GameSettings.json");
}

}  // namespace Quillmere
