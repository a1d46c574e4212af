#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "foundation/GameSettings.h"
#include "foundation/VyrWord.h"
#include "model/BuyRecord.h"
#include "model/CurrentMapEventsRecord.h"
#include "model/MapEventsRecord.h"
#include "model/MiniMapRecord.h"
#include "model/PlayRecord.h"
#include "model/PlayerData.h"
#include "model/VyrNPCChatRecord.h"

namespace Quillmere {

class MySQLiteHelper;

// Start-up behind the data-update screen: examines the writable data folder, copies the
// shipped data set into it when it is new, incomplete or older than the build, carries
// the player's saves and word progress across the copy, records the installed version
// and loads the player. Sits on the main camera; unused once the home screen is open.
//
// Before a copy replaces saves, they and the word database are kept aside in a folder
// beside "/Data"; the write-back reads them from there and the set is removed only once
// the version is recorded, so a start killed midway finishes the migration next time.
class GameLoader : public engine::Component {
  ENGINE_COMPONENT(GameLoader)

 public:
  // What the examination read before the copy; lives only during start-up.
  struct CheckDataModel {
    std::shared_ptr<PlayerData> playerData;
    std::shared_ptr<BuyRecord> buyRecord;
    std::optional<std::vector<VyrNPCChatRecord>> chatRecords;
    std::optional<std::vector<MapEventsRecord>> mapEventsRecords;
    std::shared_ptr<GameSettings> gameSettings;
    std::shared_ptr<MiniMapRecord> miniMapRecord;
    std::shared_ptr<CurrentMapEventsRecord> currentMapEventsRecord;
    std::optional<std::vector<PlayRecord>> playRecords;
    std::optional<std::vector<VyrWord>> currentMapWordsRecord;
    std::shared_ptr<PlayerData> originalPlayerData;
    bool versionUpdate = false;
    std::vector<VyrWord> learnedWordsInSimple;
    std::vector<VyrWord> learnedWordsInMedium;
    std::vector<VyrWord> learnedWordsInMaster;
  };

  // The points of the data update after which a test can halt the loader as a kill would.
  enum class Stage { KeptAside, FileCopied, Copied, SavesWrittenBack, WordsRestored, PlayerSaved, VersionRecorded };

  // Every file of the shipped data set in copy order (level and character files
  // expanded), as paths relative to either data root.
  static std::vector<std::string> ShippedFiles();

  // The force-recopy switch: a complete, current folder is emptied and copied afresh.
  bool alwaysPersistData = false;
  bool dataReady = false;
  // Asked after each stage; true halts the loader there and nothing more runs.
  std::function<bool(Stage)> haltAfter;

  void Awake() override;
  void Start() override;
  void Reflect(engine::FieldVisitor& f) override { f("alwaysPersistData", alwaysPersistData); }

  // The examination; starts the copy or the load routine.
  void PersistData();
  // Every file of the shipped data set exists in the writable folder.
  static bool CheckDataComplete();
  // True when the recorded version is older than the build's (single precision).
  static bool IsVersionChange(float recorded, float build) { return recorded + 0.001f < build; }

  // The folder beside "/Data" holding the saves kept across a copy.
  static std::string KeptAsidePath();

 private:
  engine::Routine CopyDataForPersist(bool skipApplicationInfo);
  void OnCopyFinished();
  void OnNewInstall();
  // The copied player file dated today and written encrypted, as a first install leaves it.
  bool StartPlayerFileOfInstall();
  // Writes the kept saves back; false when the word restore failed (then nothing is
  // recorded and the kept set stays for the next start).
  bool OnVersionUpdate();
  void WriteKeptSavesBack();
  bool UpdateWordsDataBase(MySQLiteHelper& helper);
  void MigratePlayerRecord(PlayerData& record, WordType wordType);
  void RecordVersion();
  // Today becomes the install date of the catalogue's settings, saved.
  void SaveInstallDate();
  engine::Routine InitData();
  void LoadDatas();

  // Finishes the data update of an earlier start whose kept set is still there; true
  // when it did so (the copy has started).
  bool ResumeKeptSet();
  // Keeps the present saves aside; false when that failed (then no copy is made).
  bool KeepSavesAside(bool versionUpdate);
  void ReadKeptSet(bool versionUpdate);
  // Reads one kept save into its slot; a file that exists but gives nothing is noted.
  template <class Slot, class Reader>
  void ReadKept(const std::string& file, Slot& slot, Reader read);
  void ReadLearnedWords(const std::string& folder);
  // Stops everything when the test hook asks for it; true when halted.
  bool Halt(Stage stage);

  CheckDataModel checkData_;
  bool folderExisted_ = false;
  // The copy's end writes old saves back (a version change or missing files).
  bool writeBack_ = false;
  // The write-back reads a kept-aside set.
  bool migrating_ = false;
  // No install finished in this folder: no update story, and no missing record is news.
  bool newInstall_ = false;
  // Files of the kept set that exist but could not be read, relative to "/Data".
  std::vector<std::string> unreadable_;
  bool halted_ = false;
};

}  // namespace Quillmere
