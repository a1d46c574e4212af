/*
 * Loads tab-separated word lists, checks them, and builds the clip paths that belong to a
 * spelling. ReadWordList strips what editors leave behind, splits each line and checks field
 * count, spelling and encoding in that order, so later checks can rely on earlier ones. A bad row
 * is reported and skipped while reading goes on, but a bad header ends the file.
 */
#include "tools/WordList.h"

#include <sstream>

#include "tools/FileUtil.h"

namespace Quillmere::tools {

namespace {

// The order must match the fields of WordEntry, which are filled by position, and the length must
// match kColumns.
const char* const kHeader[] = {"spell", "phoneticSymbol", "explaination", "sentenceEN", "sentenceCH"};
constexpr size_t kColumns = 5;

// Empty fields are kept: "a", two tabs and "b" give three fields, and an empty line gives one
// empty field.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

}  // namespace

const std::vector<std::string>& WordTableNames() {
  static const std::vector<std::string> names = {"SIMPLE", "MEDIUM", "MASTER"};
  return names;
}

bool IsPlainSpelling(const std::string& spell) {
  if (spell.empty()) return false;
  for (char c : spell)
    if (c < 'a' || c > 'z') return false;
  return true;
}

bool IsValidUtf8(const std::string& text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t extra = 0;
    // The lead byte tells how many continuation bytes follow. Values 0x80 to 0xC1 and those above
    // 0xF4 can not start a character and are refused.
    if (c < 0x80) extra = 0;
    else if (c >= 0xC2 && c <= 0xDF) extra = 1;
    else if (c >= 0xE0 && c <= 0xEF) extra = 2;
    else if (c >= 0xF0 && c <= 0xF4) extra = 3;
    else return false;
    // A three-byte character with only two bytes left is refused here (2 <= 2), before the loop
    // would read past the end.
    if (n - i <= extra) return false;
    for (size_t k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += extra + 1;
  }
  return true;
}

std::string PronunciationUrl(const std::string& table, const std::string& spell) {
  return "Pronunciations/" + table + "/" + spell + ".mp3";
}

std::string BackupPronunciationUrl(const std::string& table, const std::string& spell) {
  return "Pronunciations/Backup/" + table + "/" + spell + ".mp3";
}

WordList ReadWordList(const std::string& table, const std::string& path, const std::string& label, Report& report) {
  WordList list{table, {}};
  std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) {
    report.Warning(label, "/", "no word list; table " + table + " stays empty");
    return list;
  }
  // A byte order mark would become part of the first header field, which would then differ from
  // "spell".
  if (bytes->rfind("\xEF\xBB\xBF", 0) == 0) bytes->erase(0, 3);
  std::istringstream in(*bytes);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // Files with Windows line ends keep a carriage return after getline; it would otherwise stick
    // to sentenceCH.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string where = "line " + std::to_string(number);
    std::vector<std::string> fields = SplitTabs(line);
    if (number == 1) {
      bool ok = fields.size() == kColumns;
      for (size_t i = 0; ok && i < kColumns; ++i) ok = fields[i] == kHeader[i];
      if (!ok) {
        report.Error(label, where, "header must be the five columns spell, phoneticSymbol, explaination, sentenceEN, sentenceCH");
        // Without the right header the meaning of the positions is unknown, so no row is read.
        return list;
      }
      continue;
    }
    // Blank lines are skipped without a report but still counted, so reported numbers match those
    // in an editor.
    if (line.empty()) continue;
    if (fields.size() != kColumns) {
      report.Error(label, where, "expected 5 tab-separated fields, found " + std::to_string(fields.size()));
      continue;
    }
    if (!IsPlainSpelling(fields[0])) {
      report.Error(label, where, "spell \"" + fields[0] + "\" must be lower-case letters a-z");
      continue;
    }
    bool utf8 = true;
    // Field 0 is already known to be plain a-z. The loop stops at the first bad field, giving one
    // error per row.
    for (size_t i = 1; i < kColumns && utf8; ++i) {
      if (!IsValidUtf8(fields[i])) {
        report.Error(label, where, std::string(kHeader[i]) + " is not valid UTF-8");
        utf8 = false;
      }
    }
    if (!utf8) continue;
    list.entries.push_back({fields[0], fields[1], fields[2], fields[3], fields[4], number});
  }
  // The count stays 0 only when there was no line at all, as in a file of zero bytes or with just
  // a byte order mark.
  if (number == 0) report.Warning(label, "line 1", "empty file; table " + table + " stays empty");
  return list;
}

}  // namespace Quillmere::tools
