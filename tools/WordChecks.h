#pragma once
#include <string>
#include <vector>

#include "tools/Report.h"
#include "tools/WordDatabase.h"

namespace Quillmere::tools {

// Rows every shipped word table holds at least.
inline constexpr int kShippedMinimumRows = 3000;

// The rules every shipped word table meets. Tests check small tables with other minimums.
struct WordRules {
  int minRows = kShippedMinimumRows;
  int minWordsPerLength = 20;
  int shortestCountedLength = 3;
  int longestCountedLength = 8;
};
inline constexpr WordRules kShippedWordRules{};

// True when the bytes begin like an MP3 file: an ID3 tag, or a valid MPEG audio frame header.
bool IsPlausibleMp3(const std::string& bytes);

// Reports under `label` at `where` when `url` is not a path inside `dataFolder` naming a
// plausible MP3 file.
void CheckClip(const std::string& field, const std::string& url, const std::string& dataFolder,
               const std::string& label, const std::string& where, Report& report);

// The authored text of one word and where it stands ("line 4", "SIMPLE/3").
struct WordText {
  std::string spell, phoneticSymbol, explaination, sentenceEN, sentenceCH;
  std::string where;
};

// Checks the authored text of one table's words: the phonetic is slash-enclosed and uses
// only the phonetic alphabet; the Chinese explanation holds no Latin letters except
// part-of-speech markers and no phonetic; the example sentence uses the word or a form of it
// and no other word of the table has the same one; its translation leaves no English word
// untranslated except the headword in quotes. Errors are reported under `label`.
void CheckWordTexts(const std::vector<WordText>& words, const std::string& label, Report& report);

// Where one spelling stands: its table and its place there ("SIMPLE/3", "SIMPLE line 4").
struct WordPlace {
  std::string table, spell, where;
};

// Reports each spelling that stands in a second table: every word belongs to one list.
void CheckOneListPerWord(const std::vector<WordPlace>& places, const std::string& label, Report& report);

// Checks one table's rows (ids, spellings, explanations, lengths, counters, sizes) and
// that each clip address names a plausible MP3 under `dataFolder`. Errors are reported
// under `label` as "TABLE/row".
void CheckWordTable(const std::string& table, const std::vector<WordDatabase::WordRow>& rows, const WordRules& rules,
                    const std::string& dataFolder, const std::string& label, Report& report);

}  // namespace Quillmere::tools
