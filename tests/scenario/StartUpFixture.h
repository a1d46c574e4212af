/*
 * Gives start-up tests typed access to the JSON saves through the game's DataHandler, and plain
 * SQL access to the SQLite database kept beside them. The loaders report what is on disk, so a
 * test can set it against the live player or settings. The version queries ask the current
 * GameManager instead and therefore describe the boot in progress.
 */
#pragma once
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/ApplicationInfo.h"
#include "foundation/CommonData.h"
#include "foundation/DataHandler.h"
#include "foundation/GameLoader.h"
#include "foundation/GameManager.h"
#include "foundation/GameSettings.h"
#include "model/PlayerData.h"
#include "tests/game_harness/ScenarioHarness.h"

namespace testing_support {

// Runs SQL on a database file; the text of the first column of every row.
inline std::vector<std::string> RunSql(const std::string& dbPath, const std::string& sql) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  if (sqlite3_open(dbPath.c_str(), &db) == SQLITE_OK) {
    // SQLite calls this once per row, and returning 0 keeps the query going. A NULL first column
    // becomes an empty string, so each row still adds one entry and the size of the result is the
    // row count.
    sqlite3_exec(db, sql.c_str(), [](void* out, int n, char** values, char**) {
      static_cast<std::vector<std::string>*>(out)->push_back(n > 0 && values[0] ? values[0] : "");
      return 0;
    }, &rows, nullptr);
  }
  // Closed outside the if because sqlite3_open normally hands back a handle even when it fails,
  // and that handle must be released too.
  sqlite3_close(db);
  return rows;
}

// Start-up scenarios: reading and writing the saves and the word database of the
// writable folder between boots.
class StartUpTest : public ScenarioTest {
 protected:
  std::shared_ptr<Quillmere::PlayerData> SavedPlayer() {
    return Quillmere::DataHandler::LoadDataToSingleModelWithPath<Quillmere::PlayerData>(DataPath("/PlayerData.json"));
  }
  // A failed ASSERT_TRUE leaves only this helper: the calling test is marked failed but runs on.
  void SavePlayer(const Quillmere::PlayerData& data) {
    ASSERT_TRUE(Quillmere::DataHandler::SaveInstanceDataToFile(&data, DataPath("/PlayerData.json"), true));
  }
  std::shared_ptr<Quillmere::GameSettings> SavedSettings() {
    return Quillmere::DataHandler::LoadDataToSingleModelWithPath<Quillmere::GameSettings>(DataPath("/GameSettings.json"));
  }
  void SaveSettings(const Quillmere::GameSettings& settings) {
    ASSERT_TRUE(Quillmere::DataHandler::SaveInstanceDataToFile(&settings, DataPath("/GameSettings.json")));
  }
  void SaveInfo(float version) {
    Quillmere::ApplicationInfo info;
    info.currentVersion = version;
    ASSERT_TRUE(Quillmere::DataHandler::SaveInstanceDataToFile(&info, DataPath("/ApplicationInfo.json")));
  }
  std::shared_ptr<Quillmere::ApplicationInfo> SavedInfo() {
    return Quillmere::DataHandler::LoadDataToSingleModelWithPath<Quillmere::ApplicationInfo>(DataPath("/ApplicationInfo.json"));
  }
  static float BuildVersion() { return Quillmere::GameManager::Instance()->currentVersion; }
  // False also when there is no GameManager, so a test that expects false should first know that
  // the boot went through.
  bool VersionUpdateWhenLoad() {
    Quillmere::GameManager* gm = Quillmere::GameManager::Instance();
    return gm && gm->persistDataManager->versionUpdateWhenLoad;
  }

  static std::vector<std::string> Sql(const std::string& dbPath, const std::string& sql) { return RunSql(dbPath, sql); }
  std::vector<std::string> WordDb(const std::string& sql) { return Sql(DataPath("/MyGameDB.db"), sql); }
};

}  // namespace testing_support
