/*
 * Feeds arbitrary bytes to the game's own readers, in four families that each pair a list of
 * shipped seed files with a run function. A run lets the first byte choose a reader or file role,
 * writes the rest to a file in a private folder and loads it by path, as the game would. Many
 * records that load are also written back to JSON, which touches their parsed fields. The runs
 * share one state holding the engine, the folder and the floor rules, so SetUp has to come first.
 * Nothing is returned: an input passes if the run simply ends.
 */
#include "tests/fuzz/FuzzTargets.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/ApplicationInfo.h"
#include "foundation/CommonData.h"
#include "foundation/DataHandler.h"
#include "foundation/GameSettings.h"
#include "foundation/SceneBuilder.h"
#include "foundation/StringEncryption.h"
#include "foundation/VyrWord.h"
#include "model/BuyRecord.h"
#include "model/ConsumablesModel.h"
#include "model/CurrentMapEventsRecord.h"
#include "model/DiaryModel.h"
#include "model/EquipmentModel.h"
#include "model/MapEventsRecord.h"
#include "model/MiniMapRecord.h"
#include "model/MonsterData.h"
#include "model/PlayRecord.h"
#include "model/PlayerData.h"
#include "model/PropertyGemstoneModel.h"
#include "model/Puzzle.h"
#include "model/SkillScrollModel.h"
#include "model/SpecialItemModel.h"
#include "model/SpellItemModel.h"
#include "model/VyrGameLevelData.h"
#include "model/VyrMapData.h"
#include "model/VyrNPC.h"
#include "model/VyrNPCChatRecord.h"
#include "model/VyrSentenceAndPoem.h"
#include "tools/Report.h"
#include "tools/levels/FloorCheck.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {

// What SetUp prepares and later runs reuse, so the engine is not started again for every input.
struct State {
  std::string dataDir;
  std::string root;
  std::unique_ptr<engine::Engine> engine;
  Quillmere::tools::FloorRules rules;
};

State& S() {
  static State state;
  return state;
}

// Copies by length, so zero bytes inside the input are kept.
std::string Input(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

void Write(const std::string& path, const std::string& text) {
  // Truncates, because the same path is reused and a shorter input must not keep the tail of a
  // longer one.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// Lists matching files recursively, as paths relative to dataDir, which is how Target::seeds
// promises them. A missing folder gives an empty list through the error code instead of an
// exception. The order is whatever the file system yields, so it can differ between machines.
std::vector<std::string> Files(const std::string& dataDir, const std::string& folder, const std::string& extension) {
  std::vector<std::string> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(dataDir + "/" + folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->path().extension() == extension) files.push_back(fs::relative(it->path(), dataDir, ec).string());
  return files;
}

// The first byte picks which reader of the family takes the rest.
template <size_t N>
size_t Pick(const uint8_t*& data, size_t& size) {
  // An empty input goes to reader 0 with nothing taken off.
  if (size == 0) return 0;
  // Maps the whole byte range onto the readers, so 23 with N = 10 picks reader 3. The caller's
  // data and size are then moved past that byte, and what is left is the file's content.
  size_t choice = data[0] % N;
  ++data;
  --size;
  return choice;
}

// Loads one record and writes it back to JSON, so values the reader accepted also have to survive
// the writer. A failed load is a normal outcome and ends the run; the text is thrown away.
template <class T>
void Single(const std::string& path) {
  if (auto record = Quillmere::DataHandler::LoadDataToSingleModelWithPath<T>(path))
    (void)Quillmere::RecordToJson(*record).dump();
}
// The same round trip for a file holding a list, record by record.
template <class T>
void List(const std::string& path) {
  if (auto list = Quillmere::DataHandler::LoadDataToModelsWithPath<T>(path))
    for (const T& record : *list) (void)Quillmere::RecordToJson(record).dump();
}

// Saves: every record of the writable folder through its loader, both plain and as
// cipher text (the input is also taken for Base64 when it does not look like JSON).
std::vector<std::string> SaveSeeds(const std::string& dataDir) {
  return {"Data/PlayerData.json", "Data/GameSettings.json", "Data/BuyRecord.json", "Data/MapEventsRecord.json",
          "Data/PlayRecords.json", "Data/CurrentMapMiniMapRecord.json", "Data/CurrentMapEventsRecord.json",
          "Data/CurrentMapWordsRecord.json", "Data/ApplicationInfo.json", "Data/OriginalPlayerData.json"};
  (void)dataDir;
}

void RunSave(const uint8_t* data, size_t size) {
  using namespace Quillmere;
  // The count must match the switch below: cases 0 to 8, with default taking 9. A smaller number
  // would leave some readers without input.
  size_t kind = Pick<10>(data, size);
  const std::string path = S().root + "/save.json";
  Write(path, Input(data, size));
  switch (kind) {
    case 0: Single<PlayerData>(path); break;
    case 1: Single<GameSettings>(path); break;
    case 2: Single<BuyRecord>(path); break;
    case 3: (void)MapEventsRecord::LoadList(path); break;
    case 4: List<PlayRecord>(path); break;
    case 5: if (auto r = MiniMapRecord::Load(path)) (void)RecordToJson(*r).dump(); break;
    // This record goes through its validity check instead of the writer, so the check meets
    // whatever the loader lets through.
    case 6: if (auto r = CurrentMapEventsRecord::Load(path)) (void)CurrentMapEventsRecord::CheckRecordValid(r.get()); break;
    case 7: List<VyrWord>(path); break;
    case 8: Single<ApplicationInfo>(path); break;
    default: List<VyrNPCChatRecord>(path); break;
  }
  // Kept-aside copies of what was unreadable pile up beside the file; clear them.
  std::error_code ec;
  // The prefix ends in a dot, so save.json itself stays and only the copies named after it are
  // removed. Without this the folder would grow during a long run.
  for (const auto& entry : fs::directory_iterator(S().root, ec))
    if (entry.path().filename().string().rfind("save.json.", 0) == 0) fs::remove(entry.path(), ec);
}

// Levels and characters: the game's level and character readers, then the validator's
// floor check on what the level reader accepted.
std::vector<std::string> LevelSeeds(const std::string& dataDir) {
  std::vector<std::string> seeds = Files(dataDir, "Data/MapData", ".json");
  // Character files join the level files in one seed list, since RunLevel covers both readers.
  for (const std::string& npc : Files(dataDir, "Data/NPCs", ".json")) seeds.push_back(npc);
  return seeds;
}

void RunLevel(const uint8_t* data, size_t size) {
  using namespace Quillmere;
  size_t kind = Pick<2>(data, size);
  const std::string path = S().root + "/level.json";
  Write(path, Input(data, size));
  // Kind 1 is read as a character and ends here; kind 0 goes on to the level reader.
  if (kind == 1) {
    if (auto npc = DataHandler::LoadDataToSingleModelWithPath<VyrNPC>(path)) (void)RecordToJson(*npc).dump();
    return;
  }
  if (auto map = VyrMapData::LoadFromFile(path)) {
    // The findings are dropped with this local report. A floor that fails the check is fine here,
    // as long as the check itself comes to an end.
    tools::Report report;
    tools::FloorCheck(S().rules, 7, *map, "level.json", report).Run();
  }
}

// Tables: every read-only table through the catalogue's reader.
std::vector<std::string> TableSeeds(const std::string& dataDir) {
  std::vector<std::string> seeds;
  // Level and character files have their own target, so paths that contain MapData or NPCs are
  // left out.
  for (const std::string& file : Files(dataDir, "Data", ".json"))
    if (file.find("MapData") == std::string::npos && file.find("NPCs") == std::string::npos) seeds.push_back(file);
  return seeds;
}

void RunTable(const uint8_t* data, size_t size) {
  using namespace Quillmere;
  // Eleven readers: cases 0 to 9, with default taking 10.
  size_t kind = Pick<11>(data, size);
  const std::string path = S().root + "/table.json";
  Write(path, Input(data, size));
  switch (kind) {
    case 0: List<EquipmentModel>(path); break;
    case 1: List<ConsumablesModel>(path); break;
    case 2: List<PropertyGemstoneModel>(path); break;
    case 3: List<SkillScrollModel>(path); break;
    case 4: List<SpecialItemModel>(path); break;
    case 5: List<SpellItemModel>(path); break;
    case 6: List<MonsterData>(path); break;
    case 7: List<VyrGameLevelData>(path); break;
    case 8: List<DiaryModel>(path); break;
    case 9: List<Puzzle>(path); break;
    default: List<VyrSentenceAndPoem>(path); break;
  }
}

// Prefabs and packages: a package folder whose index or whose one prefab is the input,
// loaded in full as the game loads packages.
std::vector<std::string> PrefabSeeds(const std::string& dataDir) {
  return Files(dataDir, "AssetBundle", ".json");
}

void RunPrefab(const uint8_t* data, size_t size) {
  size_t kind = Pick<2>(data, size);
  const std::string package = S().root + "/AssetBundle/fuzz/package";
  std::error_code ec;
  // Clears the folder first, so that no file from an earlier input can take part in this run.
  fs::remove_all(package, ec);
  fs::create_directories(package, ec);
  // A valid partner for the half that is being fuzzed. When the input is the prefab, this index
  // must name Panel.json or the input would never be loaded; when the input is the index, the good
  // prefab gives it something to point at.
  const std::string index = R"({"assets":[{"name":"Panel","kind":"prefab","file":"Panel.json"}]})";
  const std::string prefab = R"({"name":"Panel","components":[{"type":"Image"}]})";
  Write(package + "/package.json", kind == 0 ? Input(data, size) : index);
  Write(package + "/Panel.json", kind == 1 ? Input(data, size) : prefab);
  if (auto bundle = engine::AssetBundle::LoadFromFile(package)) {
    // Asking for the base type takes in assets of every kind, not only prefabs.
    bundle->LoadAllAssets<engine::Asset>();
    // Unloads before the next run rewrites the same folder, so that bundles do not pile up in the
    // one shared engine.
    bundle->Unload(true);
  }
}

}  // namespace

const std::vector<Target>& Targets() {
  // Built once and never changed, so the pointers FindTarget hands out stay valid until the
  // program ends.
  static const std::vector<Target> targets = {{"saves", &SaveSeeds, &RunSave},
                                              {"levels", &LevelSeeds, &RunLevel},
                                              {"tables", &TableSeeds, &RunTable},
                                              {"prefabs", &PrefabSeeds, &RunPrefab}};
  return targets;
}

// Needs the exact name and returns null for an unknown one, which callers have to check.
const Target* FindTarget(const std::string& name) {
  for (const Target& t : Targets())
    if (name == t.name) return &t;
  return nullptr;
}

void SetUp(const std::string& dataDir) {
  State& s = S();
  // A second call changes nothing, even when it names another data folder.
  if (s.engine) return;
  s.dataDir = dataDir;
  // mkdtemp overwrites the X characters in place, so this has to be a writable string; afterwards
  // it holds the real folder name.
  std::string pattern = (fs::temp_directory_path() / "quillmere-fuzz-XXXXXX").string();
  s.root = mkdtemp(pattern.data()) ? pattern : fs::temp_directory_path().string();
  engine::EngineConfig config;
  config.readOnlyDataPath = dataDir;
  config.writablePath = s.root;
  s.engine = std::make_unique<engine::Engine>(config);
  // The shared state was built before this handler was registered, so it is destroyed after the
  // handler runs and root can still be read here.
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(S().root, ec);
  });
  // The component registry belongs to the engine, so this has to follow its creation. It also has
  // to come before the first prefab run, whose components are given by type name.
  Quillmere::SceneBuilder::RegisterComponents(s.engine->resources().components());
  // Damaged input can make the readers log on run after run, which would slow a long session and
  // flood its output.
  engine::Log::SetEnabled(false);
  // The key and the switch are static, so setting them once makes every later run read its input
  // under the same conditions.
  Quillmere::StringEncryption::SetKey("0123456789abcdef0123456789abcdef");
  Quillmere::StringEncryption::isEncryptionOn = true;
  // The floor check's rules come from the shipped tables, read once.
  s.rules.levelDatas = Quillmere::DataHandler::LoadDataToModelsWithPath<Quillmere::VyrGameLevelData>(
      dataDir + "/Data/GameLevelDatas.json");
  s.rules.longestSpell = 12;
}

}  // namespace fuzz
