/*
 * Brings the writable data folder into a usable state at start-up and then loads the player from
 * it. PersistData chooses between using the folder as it is, copying the shipped files, and a
 * migration that sets the saves aside, copies, and writes them back. The choice travels through
 * checkData_, unreadable_ and the flags writeBack_, migrating_ and newInstall_ to OnCopyFinished,
 * which runs after the asynchronous copy. The order of steps matters: the marker is written after
 * the saves are kept, and the version is recorded after they are restored, so an interrupted start
 * can be taken up again.
 */
#include "foundation/GameLoader.h"

#include <filesystem>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "foundation/ApplicationInfo.h"
#include "foundation/CommonData.h"
#include "foundation/DataHandler.h"
#include "foundation/GameManager.h"
#include "foundation/MyResourceManager.h"
#include "foundation/MySQLiteHelper.h"
#include "foundation/StringEncryption.h"
#include "foundation/UIManager.h"
#include "foundation/UpdateDataViewController.h"
#include "foundation/WordDatabaseCheck.h"
#include "model/Player.h"
#include "model/ShortDate.h"

namespace Quillmere {

namespace {

// The last file of a kept-aside set: its presence says the set is whole.
struct KeptAsideMarker {
  // Stored so that a resumed start can use the original decision; by then "/Data" may already hold
  // shipped files and can no longer answer the question.
  bool versionUpdate = false;
  template <class V> void Fields(V& v) { v("versionUpdate", versionUpdate); }
};

const char* const kMarkerFile = "/KeptAside.json";

// The saves (and the word database) that a copy would replace, relative to "/Data".
const std::vector<std::string>& KeptFiles() {
  // A save has to be listed here, read in ReadKeptSet and written in WriteKeptSavesBack to survive
  // a migration. The database entry must match CommonData::dataBaseName, under which
  // ReadLearnedWords looks for it.
  static const std::vector<std::string> files = {
      "/PlayerData.json",      "/BuyRecord.json",       "/ChatRecords.json",
      "/MapEventsRecord.json", "/GameSettings.json",    "/CurrentMapMiniMapRecord.json",
      "/CurrentMapEventsRecord.json", "/PlayRecords.json", "/CurrentMapWordsRecord.json",
      "/OriginalPlayerData.json", "/ApplicationInfo.json", "/MyGameDB.db"};
  return files;
}

std::string WritableRoot() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->config().writablePath : std::string();
}


// Compared as text with the entries of ShippedFiles(), so it must be spelled exactly as the
// shipped list spells it.
const std::string kApplicationInfoRelative = "/Data/ApplicationInfo.json";

// Makes sure a shared instance exists and returns it. The flag affects only the warning: on a new
// install a missing record is normal and stays unreported.
ApplicationInfo& ApplicationInfoOrFresh(bool expected) {
  if (ApplicationInfo* info = ApplicationInfo::Instance()) return *info;
  if (expected) engine::Log::Warning(CommonData::applicationInfoFilePath() + ": no readable record; a fresh one is made");
  ApplicationInfo::SetInstance(std::make_shared<ApplicationInfo>());
  return *ApplicationInfo::Instance();
}

// The loader records the installed version last, so a folder with no recorded version and
// no player file, or one still as shipped, holds an install that never finished.
bool NoInstallFinished(const std::string& folder) {
  if (DataHandler::FileExist(folder + "/ApplicationInfo.json")) return false;
  const std::string player = folder + "/PlayerData.json";
  return !DataHandler::FileExist(player) ||
         DataHandler::LoadDataString(player) == DataHandler::LoadDataString(CommonData::originDataPath() + "/PlayerData.json");
}

// Without a game manager the build counts as version 0.
float BuildVersion() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->currentVersion : 0.f;
}

}  // namespace

// Expands the catalogue's entries into paths relative to the writable root. "Level" stands for 51
// files, Level_0 to Level_50, and "NPC" for 13, NPC_0 to NPC_12; other entries carry their path as
// the value. The completeness check and the copy both use this list, so they agree on what belongs
// in the folder.
std::vector<std::string> GameLoader::ShippedFiles() {
  std::vector<std::string> files;
  for (const KVPair& entry : CommonData::originDataArr()) {
    if (entry.key == "Level") {
      for (int n = 0; n <= 50; ++n) files.push_back("/Data/MapData/Level_" + std::to_string(n) + ".json");
    } else if (entry.key == "NPC") {
      for (int n = 0; n <= 12; ++n) files.push_back("/Data/NPCs/NPC_" + std::to_string(n) + ".json");
    } else {
      files.push_back(entry.value);
    }
  }
  return files;
}

// Lies beside "/Data" and not inside it, so the copy into "/Data" cannot overwrite the kept saves.
std::string GameLoader::KeptAsidePath() { return WritableRoot() + "/DataKeptAside"; }

void GameLoader::Awake() {
  engine::Time::SetTargetFrameRate(30);
  engine::Log::SetEnabled(false);
  StringEncryption::isEncryptionOn = true;
  // Stays false until InitData has gone through LoadDatas.
  dataReady = false;
}

void GameLoader::Start() {
  if (GameManager* gm = GameManager::Instance(); gm && gm->UIManager) {
    // The view is set up in a callback that looks the canvas up by name and does nothing if the
    // canvas or its component is absent. PersistData does not depend on it.
    gm->UIManager->SetUpCanvasWith(CommonData::updateDataCanvasBundleName, "UpdateDataCanvas", [] {
      engine::GameObject* canvas = engine::Find("UpdateDataCanvas");
      if (auto* view = canvas ? canvas->GetComponent<UpdateDataViewController>() : nullptr) view->SetUpUpdateDataView();
    }, false, true, true);
  }
  PersistData();
}

// Tests only that the files exist, not what they contain; PersistData checks the word database
// separately. One missing file is enough for false.
bool GameLoader::CheckDataComplete() {
  std::string root = WritableRoot();
  for (const std::string& file : ShippedFiles())
    if (!DataHandler::FileExist(root + file)) return false;
  return true;
}

void GameLoader::PersistData() {
  const std::string dataPath = CommonData::persistDataPath();
  folderExisted_ = DataHandler::DirectoryExist(dataPath);
  // Results of an earlier run are cleared, since ReadLearnedWords and ReadKept append to their
  // lists.
  checkData_ = CheckDataModel{};
  writeBack_ = migrating_ = newInstall_ = false;
  unreadable_.clear();

  // Must come before the folder is judged. A whole kept set means an earlier start may have left
  // "/Data" half replaced, and the checks below would take shipped files for the user's saves.
  if (ResumeKeptSet()) return;

  bool complete = CheckDataComplete();
  if (complete) {
    std::string fault;
    // Only asked when no file is missing, as a missing file leads to the copy anyway. An unsound
    // database is treated like an incomplete folder.
    if (!WordDatabaseCheck::IsSound(CommonData::dataBaseFilePath(), &fault)) {
      engine::Log::Warning(CommonData::dataBaseFilePath() + ": " + fault + "; replaced by the shipped copy");
      complete = false;
    }
  }
  const bool playerFile = DataHandler::FileExist(CommonData::playerDataFilePath());
  std::shared_ptr<PlayerData> player;
  // Stays false when the player file is missing or cannot be decoded. With a readable player, a
  // missing version record counts as a version change.
  bool versionUpdate = false;
  if (playerFile) {
    // An undecodable player file counts as missing here; it is kept aside where it is replaced.
    player = DataHandler::LoadDataToSingleModelWithPath<PlayerData>(CommonData::playerDataFilePath());
    if (player) {
      ApplicationInfo* info = ApplicationInfo::Instance();
      versionUpdate = !info || IsVersionChange(info->currentVersion, BuildVersion());
    }
  }

  if (folderExisted_ && !versionUpdate && complete) {
    // The folder is fine at this point. With alwaysPersistData it is still deleted and copied anew
    // without keeping the saves. The copy then includes the shipped ApplicationInfo.json, because
    // neither write-back nor new install follows to record a version.
    if (!alwaysPersistData) {
      engine::StartRoutine(this, InitData());
      return;
    }
    DataHandler::DeleteDirectory(dataPath);
    engine::StartRoutine(this, CopyDataForPersist(false));
    return;
  }
  // Both flags can be true at once: a folder left by an unfinished install is a new install, yet
  // what it holds is still kept and written back.
  newInstall_ = !folderExisted_ || NoInstallFinished(dataPath);
  writeBack_ = folderExisted_;
  if (folderExisted_) {
    // Nothing may be overwritten until the saves are kept. If that fails, no copy is started and
    // the game loads from the folder as it stands.
    if (!KeepSavesAside(versionUpdate)) {
      engine::Log::Error(KeptAsidePath() + ": the saves could not be kept aside; the data folder is left as it is");
      engine::StartRoutine(this, InitData());
      return;
    }
    if (Halt(Stage::KeptAside)) return;
    // Reads from the kept folder, so it can run only after KeepSavesAside has succeeded.
    ReadKeptSet(versionUpdate);
    migrating_ = true;
  } else {
    checkData_.versionUpdate = versionUpdate;
  }
  engine::StartRoutine(this, CopyDataForPersist(true));
}

// Returns true only when it has started the copy itself; PersistData must then stop. On false,
// PersistData goes on to judge the folder in the usual way.
bool GameLoader::ResumeKeptSet() {
  const std::string kept = KeptAsidePath();
  if (!DataHandler::FileExist(kept + kMarkerFile)) {
    // A set without its marker was cut short before anything in "/Data" changed.
    if (DataHandler::DirectoryExist(kept)) DataHandler::DeleteDirectory(kept);
    return false;
  }
  auto marker = DataHandler::LoadDataToSingleModelWithPath<KeptAsideMarker>(kept + kMarkerFile);
  ApplicationInfo* info = ApplicationInfo::Instance();
  if (info && !IsVersionChange(info->currentVersion, BuildVersion())) {
    // The version is recorded last, so the update finished and only the clean-up was cut
    // short. A set whose marker cannot be read is still never deleted: it is set aside.
    if (marker) {
      DataHandler::DeleteDirectory(kept);
    } else {
      // The time suffix gives the folder a name of its own, and moving it away keeps the next
      // start from meeting the same marker again. If the rename fails, the set stays and this step
      // is repeated at the next start.
      std::string aside = kept + ".bad-" + std::to_string(ShortDate::Now().unixSeconds);
      std::error_code ec;
      std::filesystem::rename(kept, aside, ec);
      engine::Log::Warning(kept + kMarkerFile + ": unreadable next to a recorded version; the set " +
                           (ec ? "stays where it is" : "is kept as " + aside));
    }
    return false;
  }
  bool versionUpdate = false;
  if (marker) {
    versionUpdate = marker->versionUpdate;
    engine::Log::Info(kept + ": finishing the data update of an earlier start");
  } else {
    // The marker only repeats what the kept set itself says.
    auto keptInfo = DataHandler::LoadDataToSingleModelWithPath<ApplicationInfo>(kept + "/ApplicationInfo.json");
    // The same test as in PersistData, applied to the kept files: an update needs a readable
    // player and a version that is missing or different.
    versionUpdate = DataHandler::LoadDataToSingleModelWithPath<PlayerData>(kept + "/PlayerData.json") &&
                    (!keptInfo || IsVersionChange(keptInfo->currentVersion, BuildVersion()));
    engine::Log::Warning(kept + kMarkerFile + ": unreadable; the kept saves are written back as an unfinished data update");
  }
  // A set with a marker exists only if there was a folder to keep, so all three flags follow
  // without looking at "/Data".
  folderExisted_ = writeBack_ = migrating_ = true;
  // Asked of the kept folder, because "/Data" may already hold the shipped player file, which
  // would look like an unfinished install.
  newInstall_ = NoInstallFinished(kept);
  ReadKeptSet(versionUpdate);
  engine::StartRoutine(this, CopyDataForPersist(true));
  return true;
}

// Copies first, then writes the marker, then deletes the version record from "/Data". A failure
// before the marker leaves "/Data" unchanged, and the next start discards the partial set.
// Deleting the record earlier could lose the version without a whole set to resume from.
bool GameLoader::KeepSavesAside(bool versionUpdate) {
  const std::string kept = KeptAsidePath();
  if (!DataHandler::CreateDirectory(kept)) return false;
  for (const std::string& file : KeptFiles()) {
    std::string source = CommonData::persistDataPath() + file;
    if (!DataHandler::FileExist(source)) continue;
    // The content is copied without going through the models, so a file that no model can decode
    // is still kept.
    std::optional<std::string> bytes = DataHandler::LoadDataString(source);
    if (!bytes || !DataHandler::SaveDataString(*bytes, kept + file)) return false;
  }
  KeptAsideMarker marker{versionUpdate};
  if (!DataHandler::SaveInstanceDataToFile(&marker, kept + kMarkerFile)) return false;
  // From here on the folder holds no recorded version until the update records it.
  DataHandler::DeleteFile(CommonData::applicationInfoFilePath());
  // Reloads the shared instance from the kept copy, as its file has just been deleted.
  // RecordVersion later updates this instance. It becomes null if no readable record was kept.
  ApplicationInfo::SetInstance(DataHandler::LoadDataToSingleModelWithPath<ApplicationInfo>(kept + "/ApplicationInfo.json"));
  return true;
}

// Tells three cases apart: an absent file leaves the slot as it was, a decoded one fills it, and
// one that cannot be decoded is noted in unreadable_. An empty file is not noted, since empty is a
// valid state for some saves.
template <class Slot, class Reader>
void GameLoader::ReadKept(const std::string& file, Slot& slot, Reader read) {
  const std::string path = KeptAsidePath() + file;
  if (!DataHandler::FileExist(path)) return;
  slot = read(path);
  std::optional<std::string> text = DataHandler::LoadDataString(path);
  if (!slot && !(text && text->empty())) unreadable_.push_back(file);
}

void GameLoader::ReadKeptSet(bool versionUpdate) {
  const std::string kept = KeptAsidePath();
  CheckDataModel& c = checkData_;
  c.versionUpdate = versionUpdate;
  if (!ApplicationInfo::Instance())
    ApplicationInfo::SetInstance(DataHandler::LoadDataToSingleModelWithPath<ApplicationInfo>(kept + "/ApplicationInfo.json"));
  // The pointer argument only carries the type. It is null at each call and never dereferenced;
  // the returned lambda reads a file as that type.
  auto single = [](auto* type) {
    using T = std::remove_pointer_t<decltype(type)>;
    return [](const std::string& path) { return DataHandler::LoadDataToSingleModelWithPath<T>(path); };
  };
  auto list = [](auto* type, size_t most = std::numeric_limits<size_t>::max()) {
    using T = std::remove_pointer_t<decltype(type)>;
    return [most](const std::string& path) { return DataHandler::LoadDataToModelsWithPath<T>(path, most); };
  };
  ReadKept("/PlayerData.json", c.playerData, single((PlayerData*)nullptr));
  if (c.playerData) {
    // Has to take the old isNewPlayer before the next line may overwrite it. For a returning
    // player with false, a version update gives needChooseDifficulty = false and isNewPlayer =
    // true.
    c.playerData->needChooseDifficulty = c.playerData->isNewPlayer;
    if (versionUpdate) c.playerData->isNewPlayer = true;
  }
  ReadLearnedWords(kept);
  ReadKept("/BuyRecord.json", c.buyRecord, single((BuyRecord*)nullptr));
  ReadKept("/ChatRecords.json", c.chatRecords, list((VyrNPCChatRecord*)nullptr));
  ReadKept("/MapEventsRecord.json", c.mapEventsRecords, [](const std::string& path) -> std::optional<std::vector<MapEventsRecord>> {
    // Read as the catalogue reads it: one record per map index, whatever the file held.
    auto raw = DataHandler::LoadDataToModelsWithPath<MapEventsRecord>(path, MapEventsRecord::kMostRecordsInFile);
    // A failed read is passed on unchanged, so that ReadKept can list the file as unreadable.
    // LoadList runs only once the raw read has found records.
    if (!raw || raw->empty()) return raw;
    return MapEventsRecord::LoadList(path);
  });
  ReadKept("/GameSettings.json", c.gameSettings, single((GameSettings*)nullptr));
  ReadKept("/CurrentMapMiniMapRecord.json", c.miniMapRecord, [](const std::string& path) { return MiniMapRecord::Load(path); });
  ReadKept("/CurrentMapEventsRecord.json", c.currentMapEventsRecord,
           [](const std::string& path) { return CurrentMapEventsRecord::Load(path); });
  ReadKept("/PlayRecords.json", c.playRecords, list((PlayRecord*)nullptr, GameDataCenter::kMostPlayRecords));
  ReadKept("/CurrentMapWordsRecord.json", c.currentMapWordsRecord, list((VyrWord*)nullptr));
  ReadKept("/OriginalPlayerData.json", c.originalPlayerData, single((PlayerData*)nullptr));
}

// Collects the learned words of the three tables into checkData_; UpdateWordsDataBase later puts
// them into the copied database.
void GameLoader::ReadLearnedWords(const std::string& folder) {
  const std::string path = folder + "/" + CommonData::dataBaseName;
  if (!DataHandler::FileExist(path)) return;
  std::string fault;
  if (!WordDatabaseCheck::IsSound(path, &fault)) {
    engine::Log::Warning(path + ": " + fault + "; the progress is taken from what can still be read");
    // Noted as unreadable even though its rows are still tried below, so the damaged database
    // itself is also kept beside the fresh copy.
    unreadable_.push_back("/" + CommonData::dataBaseName);
  }
  MySQLiteHelper& helper = *MySQLiteHelper::Instance();
  // A connection still open under this name could belong to the database in "/Data", while the
  // words must come from the kept one.
  helper.CloseConnection(CommonData::dataBaseName, true);
  if (!helper.GetConnectionWith(CommonData::dataBaseName, folder)) return;
  helper.BeginTransaction();
  const std::pair<const std::string*, std::vector<VyrWord>*> tables[] = {
      {&CommonData::simpleWordsTable, &checkData_.learnedWordsInSimple},
      {&CommonData::mediumWordsTabel, &checkData_.learnedWordsInMedium},
      {&CommonData::masterWordsTabel, &checkData_.learnedWordsInMaster}};
  for (const auto& [table, words] : tables) {
    // Words with learnedTimes of 0 are left out and simply keep the values of the shipped table.
    SqliteReader* reader = helper.ReadSpecificRowsOfTable(*table, std::nullopt, {"learnedTimes>0"}, true);
    if (!reader) {
      engine::Log::Warning(path + ": table " + *table + " cannot be read");
      // One failing table does not end the reading: the connection is asked for again and the next
      // table is tried. Words already collected are kept.
      if (!helper.GetConnectionWith(CommonData::dataBaseName, folder)) return;
      continue;
    }
    while (reader->Read()) {
      // Columns are taken by position, so their order must match both the table and the VyrWord
      // constructor. Column 10 becomes a bool, true only for the value 1.
      words->emplace_back(reader->GetInt32(0), reader->GetString(1), reader->GetString(2), reader->GetString(3),
                          reader->GetString(4), reader->GetString(5), reader->GetString(6), reader->GetInt32(7),
                          reader->GetInt32(8), reader->GetInt32(9), reader->GetInt32(10) == 1, std::string());
    }
  }
  helper.EndTransaction();
  helper.CloseConnection(CommonData::dataBaseName);
}

// Copies file by file as a routine, suspending at each request, so other code can run between
// files. The flags and checkData_ must not be changed before OnCopyFinished has used them.
engine::Routine GameLoader::CopyDataForPersist(bool skipApplicationInfo) {
  const std::string root = WritableRoot();
  // "/Data" comes first because the other folders lie inside it.
  for (const char* folder : {"/Data", "/Data/MapData", "/Data/NPCs", "/Data/GameItems"})
    DataHandler::CreateDirectory(root + folder);
  for (const std::string& file : ShippedFiles()) {
    // During a migration the version is recorded by the write-back, last of all.
    if (skipApplicationInfo && file == kApplicationInfoRelative) continue;
    std::shared_ptr<engine::WebRequest> request = MyResourceManager::LoadAssetsUsingWWW(file);
    if (!request) continue;
    co_await request;
    if (request->succeeded()) {
      const std::vector<uint8_t>& bytes = request->bytes();
      // A string built from the byte range keeps zero bytes, so the binary database passes through
      // this call as well as the JSON files do.
      if (!DataHandler::SaveDataString(std::string(bytes.begin(), bytes.end()), root + file))
        engine::Log::Error(root + file + ": the shipped copy could not be written");
    } else {
      engine::Log::Error(request->url() + ": " + request->error());
    }
    if (Halt(Stage::FileCopied)) co_return;
  }
  if (Halt(Stage::Copied)) co_return;
  OnCopyFinished();
}

void GameLoader::OnCopyFinished() {
  GameManager* gm = GameManager::Instance();
  // Settings read before the copy (the music reads the volume) are not the copied ones.
  if (gm) gm->gameDataCenter->SetGameSettings(nullptr);
  bool finished = true;
  // Tested before newInstall_, because with both set the kept files must still be written back.
  // This branch also covers a repair without a version change, such as a single missing file.
  if (writeBack_) {
    if (gm && !newInstall_) gm->persistDataManager->versionUpdateWhenLoad = true;
    finished = OnVersionUpdate();
    if (halted_) return;
  } else if (newInstall_) {
    OnNewInstall();
  }
  // Also serves the plain re-copy made for alwaysPersistData, which takes neither branch above.
  SaveInstallDate();
  // The kept set goes only after a complete write-back. If a step failed, the set and its marker
  // remain, ResumeKeptSet takes them up at the next start, and this session still loads what is in
  // the folder.
  if (migrating_ && finished) DataHandler::DeleteDirectory(KeptAsidePath());
  engine::StartRoutine(this, InitData());
}

// Changes the catalogue's settings object and saves it whole. In a migration it must therefore
// follow WriteKeptSavesBack, which hands the kept settings to the catalogue; otherwise the fresh
// settings would overwrite them.
void GameLoader::SaveInstallDate() {
  if (GameManager* gm = GameManager::Instance()) {
    gm->gameDataCenter->gameSettings().installDateString = ShortDate::TodayString();
    gm->persistDataManager->SaveGameSettings();
  }
}

void GameLoader::OnNewInstall() {
  SaveInstallDate();
  StartPlayerFileOfInstall();
  // Comes last because NoInstallFinished reads a recorded version as proof of a finished install.
  RecordVersion();
}

// Puts today's date into both the live player and the copied file, so the two agree. Returns false
// if the file cannot be read or saved; the live player has its date by then.
bool GameLoader::StartPlayerFileOfInstall() {
  const std::string today = ShortDate::TodayString();
  if (Player* player = Player::mainPlayer()) player->currentExploreStartDateString = today;
  std::shared_ptr<PlayerData> record = DataHandler::LoadDataToSingleModelWithPath<PlayerData>(CommonData::playerDataFilePath());
  if (!record) return false;
  record->currentExploreStartDateString = today;
  return DataHandler::SaveInstanceDataToFile(record.get(), CommonData::playerDataFilePath(), true);
}

// Restores all kept saves except the player and the word progress, which OnVersionUpdate handles
// afterwards. A save that was absent has an empty slot, so its shipped copy stays.
void GameLoader::WriteKeptSavesBack() {
  const CheckDataModel& c = checkData_;
  // What the kept set held but could not be read is kept beside its fresh copy.
  for (const std::string& file : unreadable_) DataHandler::KeepAside(KeptAsidePath() + file, CommonData::persistDataPath() + file);
  // Empty chat and map event lists are not written, so the shipped files stand. The play records
  // and current words below are written even when empty.
  if (c.chatRecords && !c.chatRecords->empty()) DataHandler::SaveInstanceListToFile(*c.chatRecords, CommonData::chatRecordsFilePath());
  if (c.mapEventsRecords && !c.mapEventsRecords->empty())
    DataHandler::SaveInstanceListToFile(*c.mapEventsRecords, CommonData::mapEventsRecordFilePath());
  if (c.gameSettings) DataHandler::SaveInstanceDataToFile(c.gameSettings.get(), CommonData::gameSettingsDataFilePath());
  // The two current-floor records are empty files between floors; an empty kept file stays empty.
  auto keptEmpty = [](const char* file) {
    std::optional<std::string> text = DataHandler::LoadDataString(KeptAsidePath() + file);
    return DataHandler::FileExist(KeptAsidePath() + file) && text && text->empty();
  };
  // For a file that was kept empty the pointer is null, and the null is passed on purpose so that
  // the file ends up empty again instead of holding the shipped content.
  if (c.miniMapRecord || keptEmpty("/CurrentMapMiniMapRecord.json"))
    DataHandler::SaveInstanceDataToFile(c.miniMapRecord.get(), CommonData::miniMapRecordFilePath());
  if (c.currentMapEventsRecord || keptEmpty("/CurrentMapEventsRecord.json"))
    DataHandler::SaveInstanceDataToFile(c.currentMapEventsRecord.get(), CommonData::currentMapEventsRecordFilePath());
  if (c.playRecords) DataHandler::SaveInstanceListToFile(*c.playRecords, CommonData::playRecordsFilePath());
  if (c.currentMapWordsRecord)
    DataHandler::SaveInstanceListToFile(*c.currentMapWordsRecord, CommonData::currentMapWordsRecordsFilePath());
  if (c.originalPlayerData) DataHandler::SaveInstanceDataToFile(c.originalPlayerData.get(), CommonData::oriPlayerDataFilePath());
  if (c.buyRecord) DataHandler::SaveInstanceDataToFile(c.buyRecord.get(), CommonData::buyRecordFilePath(), true);
  // The catalogue works on the kept settings from now on (the install date goes into them).
  if (c.gameSettings)
    if (GameManager* gm = GameManager::Instance()) gm->gameDataCenter->SetGameSettings(c.gameSettings);
}

// Runs in a fixed order: saves, word progress, player, install date, version. Returning false
// before the version is recorded leaves the update unfinished, and the next start repeats it from
// the kept set.
bool GameLoader::OnVersionUpdate() {
  const CheckDataModel& c = checkData_;
  WriteKeptSavesBack();
  if (Halt(Stage::SavesWrittenBack)) return false;

  if (!UpdateWordsDataBase(*MySQLiteHelper::Instance())) {
    engine::Log::Error(CommonData::dataBaseFilePath() + ": word progress could not be restored; retried at the next start");
    return false;
  }
  if (Halt(Stage::WordsRestored)) return false;

  if (c.playerData) {
    // The kept settings tell which word list the old records belong to; without them the simple
    // list is assumed.
    MigratePlayerRecord(*c.playerData, c.gameSettings ? c.gameSettings->wordType : WordType::Simple);
    if (!DataHandler::SaveInstanceDataToFile(c.playerData.get(), CommonData::playerDataFilePath(), true)) return false;
  } else if (!StartPlayerFileOfInstall()) {
    // Without a readable kept player the copied one starts the run, dated and encrypted
    // as on a first install.
    return false;
  }
  if (Halt(Stage::PlayerSaved)) return false;
  SaveInstallDate();
  RecordVersion();
  return !Halt(Stage::VersionRecorded);
}

// Writes the collected progress into the copied database within one transaction, so a failure in
// any table undoes the earlier ones too. The values are set and not added, so a repeat after an
// interrupted start does not count progress twice.
bool GameLoader::UpdateWordsDataBase(MySQLiteHelper& helper) {
  const CheckDataModel& c = checkData_;
  const std::pair<const std::string*, const std::vector<VyrWord>*> tables[] = {
      {&CommonData::simpleWordsTable, &c.learnedWordsInSimple},
      {&CommonData::mediumWordsTabel, &c.learnedWordsInMedium},
      {&CommonData::masterWordsTabel, &c.learnedWordsInMaster}};
  bool any = false;
  for (const auto& [table, words] : tables) any = any || !words->empty();
  // With nothing learned there is nothing to restore, and this counts as success without opening
  // the database.
  if (!any) return true;
  if (!helper.GetConnectionWith(CommonData::dataBaseName)) return false;
  helper.BeginTransaction();
  bool ok = true;
  for (const auto& [table, words] : tables) {
    if (words->empty()) continue;
    if (!helper.CheckTableExist(*table)) {
      engine::Log::Error(CommonData::dataBaseFilePath() + ": no table " + *table);
      ok = false;
      break;
    }
    for (const VyrWord& word : *words) {
      // Only the three progress columns change; the rest of the row stays as shipped. The spelling
      // is bound as a parameter, so a word such as "o'clock" needs no escaping.
      if (!helper.UpdateValues(*table, {"learnedTimes", "ungraspTimes", "isFamiliar"},
                               {int64_t{word.learnedTimes}, int64_t{word.ungraspTimes}, int64_t{word.isFamiliar ? 1 : 0}},
                               {SqlCondition("spell=?", {word.spell})}, true)) {
        ok = false;
        break;
      }
    }
    if (!ok) break;
  }
  if (ok) {
    helper.EndTransaction();
  } else {
    helper.RollBack();
  }
  helper.CloseConnection(CommonData::dataBaseName);
  return ok;
}

// Moves the old records that were not split by word list into the fields of the list in use, in
// the record and, if present, in the live player. For index 1 and an old maximum of 40, the medium
// maximum becomes 40 and the old field 0. Clearing the source keeps a later run from overwriting
// newer values with old ones.
void GameLoader::MigratePlayerRecord(PlayerData& record, WordType wordType) {
  Player* player = Player::mainPlayer();
  if (record.currentExploreStartDateString.empty()) {
    record.currentExploreStartDateString = ShortDate::TodayString();
    if (player) player->currentExploreStartDateString = record.currentExploreStartDateString;
  }
  // Pointers to members let one piece of code serve all three lists; each row of the table names
  // the matching fields of PlayerData and Player.
  struct ListFields {
    int PlayerData::*maxRecord;
    int PlayerData::*record;
    PlayerData::Titles PlayerData::*titles;
    int Player::*playerMaxRecord;
    int Player::*playerRecord;
    std::array<bool, Player::kTitleCount> Player::*playerTitles;
  };
  const ListFields lists[] = {
      {&PlayerData::maxSimpleWordContinuousRightRecord, &PlayerData::simpleWordContinuousRightRecord,
       &PlayerData::titleQualificationsOfSimple, &Player::maxSimpleWordContinuousRightRecord,
       &Player::simpleWordContinuousRightRecord, &Player::titleQualificationsOfSimple},
      {&PlayerData::maxMediumWordContinuousRightRecord, &PlayerData::mediumWordContinuousRightRecord,
       &PlayerData::titleQualificationsOfMedium, &Player::maxMediumWordContinuousRightRecord,
       &Player::mediumWordContinuousRightRecord, &Player::titleQualificationsOfMedium},
      {&PlayerData::maxMasterWordContinuousRightRecord, &PlayerData::masterWordContinuousRightRecord,
       &PlayerData::titleQualificationsOfMaster, &Player::maxMasterWordContinuousRightRecord,
       &Player::masterWordContinuousRightRecord, &Player::titleQualificationsOfMaster}};
  int index = static_cast<int>(wordType);
  // An index outside the table falls back to the simple list, which keeps the array access in
  // range.
  if (index < 0 || index > 2) index = 0;
  const ListFields& l = lists[index];
  // Only a positive old value is moved, so a record that was already migrated keeps its per-list
  // value.
  if (record.maxWordContinuousRightRecord > 0) {
    record.*l.maxRecord = record.maxWordContinuousRightRecord;
    if (player) player->*l.playerMaxRecord = record.maxWordContinuousRightRecord;
    record.maxWordContinuousRightRecord = 0;
  }
  if (record.wordContinuousRightRecord > 0) {
    record.*l.record = record.wordContinuousRightRecord;
    if (player) player->*l.playerRecord = record.wordContinuousRightRecord;
    record.wordContinuousRightRecord = 0;
  }
  bool anyTitle = false;
  for (bool t : record.titleQualifications) anyTitle = anyTitle || t;
  // The titles are replaced as a whole array, so this is done only if at least one old title is
  // set; an all-false array would wipe titles stored per list.
  if (anyTitle) {
    record.*l.titles = record.titleQualifications;
    if (player) player->*l.playerTitles = record.titleQualifications;
    record.titleQualifications = PlayerData::Titles{};
  }
}

// Completes an install or update; ResumeKeptSet and NoInstallFinished rely on this record. The
// loaded instance is reused, so only its version changes.
void GameLoader::RecordVersion() {
  ApplicationInfo& info = ApplicationInfoOrFresh(!newInstall_);
  info.currentVersion = BuildVersion();
  DataHandler::SaveInstanceDataToFile(&info, CommonData::applicationInfoFilePath());
}

// Lets an optional callback stop the work after a given stage. Once it has said yes, halted_ stays
// set and later calls return true without asking again; with no callback the work runs through.
bool GameLoader::Halt(Stage stage) {
  if (halted_ || !haltAfter || !haltAfter(stage)) return halted_;
  halted_ = true;
  return true;
}

engine::Routine GameLoader::InitData() {
  // The resource manager is looked up again at each test, as it may not exist yet when the wait
  // begins.
  co_await engine::WaitUntil([] {
    MyResourceManager* loader = MyResourceManager::Instance();
    return loader && loader->isManifestReady();
  });
  LoadDatas();
  // Set only after LoadDatas has returned, so whoever waits for it does not see a player that is
  // still being set up.
  dataReady = true;
}

void GameLoader::LoadDatas() {
  GameManager* gm = GameManager::Instance();
  Player* player = Player::mainPlayer();
  if (!gm || !player) return;
  // Reads the player file as the copy or write-back left it, which is why InitData is started only
  // after those steps.
  std::shared_ptr<PlayerData> data = gm->persistDataManager->LoadPlayerData();
  player->SetUpPlayerWithPlayerData(data.get());
}

}  // namespace Quillmere
