// The level files: made by the generator from content/levels into Data/MapData, and
// checked there floor by floor against the tables of the data folder.
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonText.h"
#include "foundation/CommonData.h"
#include "foundation/RecordJson.h"
#include "model/SpellItemModel.h"
#include "tools/DataTool.h"
#include "tools/FileUtil.h"
#include "tools/LoggedMessages.h"
#include "tools/levels/FloorCheck.h"
#include "tools/levels/LevelGenerator.h"
#include "tools/tables/TableReader.h"

namespace Quillmere::tools {

namespace {

std::string LevelFile(int mapIndex) { return "Data/MapData/Level_" + std::to_string(mapIndex) + ".json"; }

// Reads a JSON record through the game's record reader; what the reader rejects becomes
// an error of the report under the file's label. Null when the file is missing or no JSON object.
template <class T>
std::optional<T> ReadRecord(const std::string& path, const std::string& label, Report& report, bool required,
                            bool everyKey = false) {
  std::optional<std::string> text = ReadFileBytes(path);
  if (!text) {
    if (required) report.Error(label, "/", "can not be read");
    return std::nullopt;
  }
  auto json = engine::json_text::Parse<record_json::ordered_json>(*text);
  if (json.is_discarded() || !json.is_object()) {
    report.Error(label, "/", "not a JSON object");
    return std::nullopt;
  }
  T record;
  LoggedMessages logged;
  RecordFromJson(json, record, label);
  logged.ReportAs(label, report);
  if (everyKey) {
    KeyCheck check(json, label, "", report);
    record.Fields(check);
  }
  return record;
}

// The {"Items":[...]} wrapper of a table.
template <class T>
struct ItemList {
  std::vector<T> Items;
  template <class V> void Fields(V& v) { v("Items", Items); }
};

template <class T>
std::optional<std::vector<T>> ReadList(const std::string& path, const std::string& label, Report& report) {
  std::optional<ItemList<T>> list = ReadRecord<ItemList<T>>(path, label, report, false);
  return list ? std::optional(std::move(list->Items)) : std::nullopt;
}

// The sprite numbers of each tile set whose package is in the data folder.
std::map<std::string, std::set<int>> TileSetSprites(const std::string& outDir) {
  std::map<std::string, std::set<int>> sprites;
  for (int k = 1; k <= 5; ++k) {
    std::string tileSet = "Dungeon_" + std::to_string(k);
    std::optional<std::string> text = ReadFileBytes(outDir + "/AssetBundle/explore/maptileset_" + std::to_string(k) + "/package.json");
    auto json = text ? engine::json_text::Parse<nlohmann::json>(*text) : nlohmann::json();
    if (!json.is_object() || !json.contains("assets") || !json["assets"].is_array()) continue;
    std::set<int>& indices = sprites[tileSet];
    for (const auto& asset : json["assets"]) {
      std::string name = asset.is_object() && asset.contains("name") && asset["name"].is_string() ? asset["name"].get<std::string>() : "";
      if (name.rfind(tileSet + "_", 0) != 0) continue;
      std::string number = name.substr(tileSet.size() + 1);
      if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos && number.size() < 9) indices.insert(std::stoi(number));
    }
  }
  return sprites;
}

}  // namespace

void BuildLevels(BuildContext& context) {
  const std::string dir = context.options.contentDir + "/levels";
  // A content folder without level inputs (a fixture of other content) makes no levels.
  std::error_code ec;
  if (!std::filesystem::exists(dir + "/LevelGenerator.json", ec)) return;
  std::optional<LevelInputs> inputs = ReadRecord<LevelInputs>(dir + "/LevelGenerator.json", "levels/LevelGenerator.json", context.report, true);
  // The tile-set layout is the art's: which indices are floor, wall and decoration.
  std::optional<LevelInputs::Tiles> tiles = ReadRecord<LevelInputs::Tiles>(
      context.options.contentDir + "/art/tilesets.json", "art/tilesets.json", context.report, true);
  if (!inputs || !tiles) return;
  inputs->tiles = *tiles;
  LevelGenerator generator(*inputs);
  const std::string out = context.options.outDir + "/Data/MapData";
  std::filesystem::create_directories(out, ec);
  for (int m = 0; m <= FloorCheck::kLastMapIndex; ++m) {
    std::optional<VyrMapData> map = generator.Generate(m);
    if (!map) {
      context.report.Error("levels/LevelGenerator.json", "/bands", "no band covers map index " + std::to_string(m));
      continue;
    }
    if (!WriteFileIfChanged(out + "/Level_" + std::to_string(m) + ".json", RecordToJson(*map).dump()))
      context.report.Error(LevelFile(m), "/", "can not write");
  }
}

void CheckLevels(CheckContext& context) {
  Report& report = context.report;
  const std::string data = context.outDir + "/Data";
  std::error_code ec;
  // Only a data folder built without level inputs lacks the folder; once it is there,
  // every level file must be.
  if (!std::filesystem::is_directory(data + "/MapData", ec)) return;
  FloorRules rules;
  rules.levelDatas = ReadList<VyrGameLevelData>(data + "/GameLevelDatas.json", "Data/GameLevelDatas.json", report);
  if (!rules.levelDatas) report.Warning("Data/GameLevelDatas.json", "/", "no level content, so the monster counts were not checked");
  if (auto spells = ReadList<SpellItemModel>(data + "/GameItems/SpellItemDatas.json", "Data/GameItems/SpellItemDatas.json", report)) {
    rules.longestSpell = 0;
    for (const SpellItemModel& s : *spells) rules.longestSpell = std::max(*rules.longestSpell, static_cast<int>(s.spell.size()));
  } else {
    report.Warning("Data/GameItems/SpellItemDatas.json", "/", "no spell words, so the room for their letters was not checked");
  }
  rules.tileIndices = TileSetSprites(context.outDir);
  for (int m = 0; m <= FloorCheck::kLastMapIndex; ++m) {
    const std::string label = LevelFile(m);
    // A level file names every field: a key left out (a tile without its position) would
    // read as a default the floor was never built with.
    std::optional<VyrMapData> map = ReadRecord<VyrMapData>(context.outDir + "/" + label, label, report, true, true);
    if (map) FloorCheck(rules, m, *map, label, report).Run();
  }
}

}  // namespace Quillmere::tools
