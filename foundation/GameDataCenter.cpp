#include "foundation/GameDataCenter.h"

#include "foundation/CommonData.h"
#include "foundation/DataHandler.h"

namespace Quillmere {

GameSettings& GameDataCenter::gameSettings() {
  LoadGameSettings();
  return *mGameSettings;
}

void GameDataCenter::LoadGameSettings() {
  if (mGameSettings) return;
  mGameSettings = DataHandler::LoadDataToSingleModelWithPath<GameSettings>(CommonData::gameSettingsDataFilePath());
  if (!mGameSettings) mGameSettings = std::make_shared<GameSettings>();
}

}  // namespace Quillmere
