// The fonts: the CJK font and, for the phonetic symbols it lacks, a Latin font with the
// phonetic alphabet, both copied from their Debian packages into the data folder, so the
// game draws with the fonts it shipped with.
#include <sqlite3.h>

#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonText.h"
#include "engine/ui/TextLayout.h"
#include "foundation/CommonData.h"
#include "tools/DataTool.h"
#include "tools/FileUtil.h"
#include "tools/MediaChecks.h"
#include "tools/art/ArtBuilder.h"

namespace Quillmere::tools {

namespace fs = std::filesystem;

namespace {

const char* const kShippedFont = "Fonts/wqy-microhei.ttc";
const char* const kShippedFallback = "Fonts/DejaVuSans.ttf";
const char* const kSystemFallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

void CollectText(const std::string& text, std::set<char32_t>& out) {
  for (char32_t c : engine::TextLayout::DecodeUtf8(text))
    if (c >= 0x20) out.insert(c);
}

// The strings of a JSON tree; phonetic transcriptions go to their own set.
void CollectStrings(const nlohmann::json& j, std::set<char32_t>& out, std::set<char32_t>& phonetics) {
  if (j.is_string()) {
    CollectText(j.get<std::string>(), out);
  } else if (j.is_object()) {
    for (const auto& [key, value] : j.items()) CollectStrings(value, key == "phoneticSymbol" ? phonetics : out, phonetics);
  } else if (j.is_array()) {
    for (const auto& e : j) CollectStrings(e, out, phonetics);
  }
}

// Every character of the game's own texts (the data tables, the screens and the tips),
// and apart from them those of phonetic transcriptions.
std::u32string GameTextCharacters(const std::string& outDir, std::set<char32_t>& phonetics) {
  std::set<char32_t> seen;
  std::error_code ec;
  for (const char* folder : {"/Data", "/AssetBundle"})
    for (auto it = fs::recursive_directory_iterator(outDir + folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (it->path().extension() != ".json" || it->path().filename() == "package.json") continue;
      std::optional<std::string> text = ReadFileBytes(it->path().string());
      if (text) CollectStrings(engine::json_text::Parse<nlohmann::json>(*text), seen, phonetics);
    }
  for (const std::string& tip : CommonData::gameTints()) CollectText(tip, seen);
  return std::u32string(seen.begin(), seen.end());
}

// Every character of the word lists' rows (spellings, phonetics, meanings, sentences).
std::u32string WordCharacters(const std::string& outDir, std::set<char32_t> seen) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2((outDir + "/Data/" + CommonData::dataBaseName).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    for (const std::string* table : {&CommonData::simpleWordsTable, &CommonData::mediumWordsTabel, &CommonData::masterWordsTabel}) {
      sqlite3_stmt* stmt = nullptr;
      if (sqlite3_prepare_v2(db, ("SELECT * FROM " + *table).c_str(), -1, &stmt, nullptr) != SQLITE_OK) continue;
      while (sqlite3_step(stmt) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
          if (sqlite3_column_type(stmt, c) == SQLITE_TEXT) CollectText(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)), seen);
      sqlite3_finalize(stmt);
    }
  }
  sqlite3_close_v2(db);
  return std::u32string(seen.begin(), seen.end());
}

}  // namespace

void BuildFont(BuildContext& context) {
  struct Source {
    const char *system, *shipped, *package;
  };
  for (const Source& font : {Source{art::kSystemFont, kShippedFont, "fonts-wqy-microhei"},
                             Source{kSystemFallback, kShippedFallback, "fonts-dejavu-core"}}) {
    std::optional<std::string> bytes = ReadFileBytes(font.system);
    if (!bytes) {
      context.report.Error(font.system, "/", std::string("missing: install ") + font.package);
      continue;
    }
    if (!WriteFileIfChanged(context.options.outDir + "/" + font.shipped, *bytes))
      context.report.Error(font.shipped, "/", "can not write into the data folder");
  }
}

void CheckFont(CheckContext& context) {
  std::optional<std::string> bytes = ReadFileBytes(context.outDir + "/" + kShippedFont);
  // A TrueType collection starts with the tag "ttcf".
  if (!bytes || bytes->compare(0, 4, "ttcf") != 0) {
    context.report.Error(kShippedFont, "/", "missing or not a font collection");
    return;
  }
  const std::vector<std::string> fonts{context.outDir + "/" + kShippedFont, context.outDir + "/" + kShippedFallback};
  std::set<char32_t> phonetics;
  for (const std::string& fault : FontFaults(fonts, GameTextCharacters(context.outDir, phonetics)))
    context.report.Error(kShippedFont, "/", fault);
  // The word lists and phonetics come from outside dictionaries; a glyph they lack shows as a box.
  for (const std::string& fault : FontFaults(fonts, WordCharacters(context.outDir, phonetics)))
    context.report.Warning(kShippedFont, "/", "word lists: " + fault);
}

}  // namespace Quillmere::tools
