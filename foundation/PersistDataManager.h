#pragma once

namespace Quillmere {

// Every save and reset of a save file, so the rest of the game never names a file.
// Created by GameManager::Instance and reached through it.
class PersistDataManager {
 public:
  // Set by start-up after old saves were written back over a fresh copy; read and
  // cleared by the exploration interface.
  bool versionUpdateWhenLoad = false;

  // Writes the catalogue's settings to the writable data folder; false when it failed.
  bool SaveGameSettings();
};

}  // namespace Quillmere
