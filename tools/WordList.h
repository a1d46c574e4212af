#pragma once
#include <string>
#include <vector>

#include "tools/Report.h"

namespace Quillmere::tools {

// One authored word: the five columns of a word-list row and where it came from.
struct WordEntry {
  std::string spell;
  std::string phoneticSymbol;
  std::string explaination;
  std::string sentenceEN;
  std::string sentenceCH;
  int line = 0;
};

// The authored rows of one word table, in file order; read from "words/<table>.tsv" of
// the content folder. The word builder owns them for one run.
struct WordList {
  std::string table;
  std::vector<WordEntry> entries;
};

// The three word tables, in the order they are built.
const std::vector<std::string>& WordTableNames();

// True for a non-empty spelling of the letters a to z only.
bool IsPlainSpelling(const std::string& spell);
bool IsValidUtf8(const std::string& text);

// The clip folder of the spell items' words, beside the word tables' folders.
inline const char* const kSpellClipFolder = "SPELL";

// Address of a word's pronunciation clip, relative to the read-only data folder.
std::string PronunciationUrl(const std::string& table, const std::string& spell);
// Address of the same word said in a second voice, for when the main clip does not decode.
std::string BackupPronunciationUrl(const std::string& table, const std::string& spell);

// Reads a tab-separated list with the header "spell phoneticSymbol explaination sentenceEN
// sentenceCH". A missing file gives an empty list (a warning); a bad header or row is an
// error under `label` with its line, and the row is left out.
WordList ReadWordList(const std::string& table, const std::string& path, const std::string& label, Report& report);

}  // namespace Quillmere::tools
