// Words: the authored lists become the word database and its pronunciation clips.
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonText.h"
#include "foundation/CommonData.h"
#include "tools/DataTool.h"
#include "tools/FileUtil.h"
#include "tools/WordChecks.h"
#include "tools/WordDatabase.h"
#include "tools/WordList.h"

namespace Quillmere::tools {

namespace {

// Raise when the database layout or its values change, so old stamps stop matching.
const char* const kDatabaseFormat = "word-database-5";  // 3: an index on wordId; 5: none on learnedTimes

// Hashes the format name and then, list by list, the table name and the raw bytes of its file
// rather than the parsed entries, so any edit to a list gives a new stamp.
std::string DatabaseStamp(const std::vector<WordList>& lists, const std::string& contentDir) {
  ContentHash h;
  h.AddField(kDatabaseFormat);
  for (const auto& list : lists) {
    std::optional<std::string> bytes = ReadFileBytes(contentDir + "/words/" + list.table + ".tsv");
    // An unreadable list gets a marker of its own, so that it is not taken for an empty file.
    h.AddField(list.table).AddField(bytes ? *bytes : std::string("\x01missing"));
  }
  return h.Hex();
}

// The spell items' words, which get clips like the word tables' words. Spellings that are
// not plain letters are left out here; the table checks report them.
WordList SpellWords(const std::string& contentDir) {
  WordList spells{kSpellClipFolder, {}};
  std::optional<std::string> text = ReadFileBytes(contentDir + "/data/GameItems/SpellItemDatas.json");
  auto json = engine::json_text::Parse<nlohmann::json>(text ? *text : std::string());
  if (!json.is_object() || !json.contains("Items") || !json["Items"].is_array()) return spells;
  for (const auto& item : json["Items"]) {
    // An item that is not an object yields its own end(), so the test below drops it before the
    // iterator is used.
    auto spell = item.is_object() ? item.find("spell") : item.end();
    if (spell == item.end() || !spell->is_string() || !IsPlainSpelling(spell->get<std::string>())) continue;
    WordEntry entry;
    entry.spell = spell->get<std::string>();
    spells.entries.push_back(entry);
  }
  return spells;
}

}  // namespace

// Works in two stages: the lists are read, checked and written to the database, then the clips are
// made. Faults in the texts stop neither stage; they only keep the stamp from being renewed. The
// clip stage also runs when the database is up to date.
void BuildWords(BuildContext& context) {
  const BuildOptions& options = context.options;
  Report& report = context.report;
  // Taken before the lists are read, so that errors already in the report do not hold back the
  // stamp.
  int errorsBefore = report.ErrorCount();
  std::vector<WordList> lists;
  for (const std::string& table : WordTableNames()) {
    std::string path = options.contentDir + "/words/" + table + ".tsv";
    lists.push_back(ReadWordList(table, path, path, report));
    std::vector<WordText> texts;
    for (const WordEntry& e : lists.back().entries)
      texts.push_back({e.spell, e.phoneticSymbol, e.explaination, e.sentenceEN, e.sentenceCH, "line " + std::to_string(e.line)});
    CheckWordTexts(texts, path, report);
  }
  std::vector<WordPlace> places;
  for (const WordList& list : lists)
    for (const WordEntry& e : list.entries) places.push_back({list.table, e.spell, list.table + " line " + std::to_string(e.line)});
  CheckOneListPerWord(places, options.contentDir + "/words", report);

  const std::string dataDir = options.outDir + "/Data";
  const std::string dbPath = dataDir + "/" + CommonData::dataBaseName;
  const std::string stampPath = context.cacheDir + "/stamps/words";
  std::string inputs = DatabaseStamp(lists, options.contentDir);
  std::optional<std::string> db = ReadFileBytes(dbPath);
  std::optional<std::string> stamp = ReadFileBytes(stampPath);
  // The stamp holds the hash of the inputs, a space and the hash of the database file, so a
  // changed or deleted database is written again even when the lists are the same.
  bool upToDate = db && stamp && *stamp == inputs + " " + ContentHash().Add(*db).Hex();
  // Write comes before the error count in this condition, so errors it reports also keep the stamp
  // from being renewed.
  if (!upToDate && WordDatabase::Write(dataDir, lists, report) && report.ErrorCount() == errorsBefore) {
    db = ReadFileBytes(dbPath);
    if (db) WriteFileIfChanged(stampPath, inputs + " " + ContentHash().Add(*db).Hex());
  }

  std::string missing;
  // A clip maker given in the options takes the synthesiser's place, so its installation is not
  // asked about.
  if (!options.clipMaker && !ClipBuilder::SynthesisAvailable(missing)) {
    report.Error("Pronunciations", "/", missing + " is not installed; no clips were made");
    return;
  }
  const std::string& key = options.clipMaker ? options.clipMakerKey : ClipBuilder::SynthesisKey();
  // Added only after the stamp and the database were made from lists, so the spell items' words
  // get clips but no word table.
  lists.push_back(SpellWords(options.contentDir));
  ClipBuilder::Build(lists, options.outDir, context.cacheDir, options.clipMaker, key, report);
}

void CheckWords(CheckContext& context) {
  const std::string label = "Data/" + CommonData::dataBaseName;
  auto tables = WordDatabase::Read(context.outDir + "/Data", label, context.report);
  if (!tables) return;
  bool anyWords = false;
  for (const auto& [table, rows] : *tables) anyWords = anyWords || !rows.empty();
  // Only a database with the full number of tables, all empty, gets off with a warning. If a table
  // is missing, the others go through the full checks, minimum row count included.
  if (!anyWords && tables->size() == WordTableNames().size()) {
    context.report.Warning(label, "/", "no word lists: every word table is empty, so the word rules were not checked");
    return;
  }
  for (const auto& [table, rows] : *tables)
    CheckWordTable(table, rows, context.wordRules, context.outDir, label, context.report);
  // In list order, so that a word is reported where it was added last.
  std::vector<WordPlace> places;
  for (const std::string& table : WordTableNames()) {
    auto it = tables->find(table);
    if (it == tables->end()) continue;
    // Rows count from 1 as in CheckWordTable, so both checks name the same place.
    for (size_t i = 0; i < it->second.size(); ++i) places.push_back({table, it->second[i].word.spell, table + "/" + std::to_string(i + 1)});
  }
  CheckOneListPerWord(places, label, context.report);
}

}  // namespace Quillmere::tools
