// Checks of the shipped records: the new-game player template and the empty saves every
// install starts from.
#include "foundation/ApplicationInfo.h"
#include "foundation/GameSettings.h"
#include "foundation/VyrWord.h"
#include "model/BuyRecord.h"
#include "model/CurrentMapEventsRecord.h"
#include "model/MapEventsRecord.h"
#include "model/MiniMapRecord.h"
#include "model/PlayRecord.h"
#include "tools/tables/TableChecks.h"

namespace Quillmere::tools {

namespace {

// Works for any bag whose entries have an itemId. An empty bag passes, and the list name is used
// only to build the error pointer.
template <class T>
void CheckBagIds(const ShippedTables& tables, const std::vector<T>& bag, const std::string& list, const std::string& label,
                 Report& report) {
  for (size_t k = 0; k < bag.size(); ++k)
    if (!tables.ItemExists(bag[k].itemId))
      report.Error(label, "/" + list + "/" + std::to_string(k) + "/itemId", "no item " + std::to_string(bag[k].itemId));
}

// Both player files go through here and are held to the same new-game rules. Without a parsed
// record there is nothing to test, so the function returns before it touches any field.
void CheckPlayer(const ShippedTables& tables, const std::string& file, TableReader& reader) {
  std::optional<PlayerData> player = reader.Single<PlayerData>(file);
  if (!player) return;
  Report& report = reader.report();
  const std::string label = TableReader::Label(file);
  if (!player->mapIndexRecord.empty()) report.Error(label, "/mapIndexRecord", "a new game deals its floors: must be empty");
  const engine::Vector3& p = player->savePosition;
  // Exact comparison is sound for these floating-point coordinates because -1 has an exact
  // representation; no tolerance is needed.
  if (p.x != -1 || p.y != -1 || p.z != -1) report.Error(label, "/savePosition", "a new game starts at (-1, -1, -1)");
  // Pairs each pointer with its value so that both floors share one test. With 51 floors, 50 is
  // the last one accepted. The two are not compared with each other.
  for (auto [field, floor] : {std::pair{"/currentLevelIndex", player->currentLevelIndex},
                              std::pair{"/maxUnlockLevelIndex", player->maxUnlockLevelIndex}})
    if (floor < 0 || floor >= ShippedTables::kFloorCount)
      report.Error(label, field, "floor " + std::to_string(floor) + " outside 0 to 50");
  CheckBagIds(tables, player->allEquipmentsInBag, "allEquipmentsInBag", label, report);
  CheckBagIds(tables, player->allConsumablesInBag, "allConsumablesInBag", label, report);
  CheckBagIds(tables, player->allPropertyGemstonesInBag, "allPropertyGemstonesInBag", label, report);
  CheckBagIds(tables, player->allSkillScrollsInBag, "allSkillScrollsInBag", label, report);
  CheckBagIds(tables, player->allSpecialItemsInBag, "allSpecialItemsInBag", label, report);
  for (size_t k = 0; k < player->allLearnedSkillsRecord.size(); ++k)
    if (!tables.SkillLearnable(player->allLearnedSkillsRecord[k].skillId))
      report.Error(label, "/allLearnedSkillsRecord/" + std::to_string(k) + "/skillId", "no learnable skill");
  for (size_t k = 0; k < player->unusedPuzzleIds.size(); ++k) {
    // An id is tested against the puzzle count, not searched for, which works because
    // CheckStoryTables demands that ids equal positions. With 40 puzzles, 0 to 39 pass and 40
    // fails. The size is cast to int so that the comparison stays signed.
    int id = player->unusedPuzzleIds[k];
    if (id < 0 || id >= static_cast<int>(tables.puzzles.size()))
      report.Error(label, "/unusedPuzzleIds/" + std::to_string(k), "no puzzle " + std::to_string(id));
  }
}

}  // namespace

// Takes the reader in place of a Report because these files are not part of ShippedTables and are
// read here. Apart from the two player files, the parsed values are dropped: reading them as their
// record type is the whole check. The tables must be loaded first, since the player checks look up
// items, skills and puzzles.
void CheckRecords(const ShippedTables& tables, TableReader& reader) {
  CheckPlayer(tables, "PlayerData.json", reader);
  CheckPlayer(tables, "OriginalPlayerData.json", reader);
  reader.Single<BuyRecord>("BuyRecord.json");
  reader.Single<GameSettings>("GameSettings.json");
  reader.Single<ApplicationInfo>("ApplicationInfo.json");
  reader.Single<CurrentMapEventsRecord>("CurrentMapEventsRecord.json", true);
  reader.Single<MiniMapRecord>("CurrentMapMiniMapRecord.json", true);
  reader.List<MapEventsRecord>("MapEventsRecord.json");
  reader.List<VyrWord>("CurrentMapWordsRecord.json");
  reader.List<PlayRecord>("PlayRecords.json");
}

}  // namespace Quillmere::tools
