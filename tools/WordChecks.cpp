#include "tools/WordChecks.h"

#include <map>

#include "tools/FileUtil.h"
#include "tools/WordList.h"

namespace Quillmere::tools {

bool IsPlausibleMp3(const std::string& bytes) {
  if (bytes.size() < 128) return false;
  if (bytes.compare(0, 3, "ID3") == 0) return true;
  auto b = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  bool sync = b(0) == 0xFF && (b(1) & 0xE0) == 0xE0;
  bool version = ((b(1) >> 3) & 0x3) != 0x1;
  bool layer3 = ((b(1) >> 1) & 0x3) == 0x1;
  int bitrate = b(2) >> 4;
  bool rate = ((b(2) >> 2) & 0x3) != 0x3;
  return sync && version && layer3 && bitrate != 0 && bitrate != 0xF && rate;
}

namespace {

// A clip address is a relative path inside the data folder.
bool IsSafeRelativePath(const std::string& url) {
  if (url.empty() || url[0] == '/' || url.find('\\') != std::string::npos) return false;
  size_t start = 0;
  while (start <= url.size()) {
    size_t slash = url.find('/', start);
    std::string part = url.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return true;
}

}  // namespace

void CheckClip(const std::string& field, const std::string& url, const std::string& dataFolder,
               const std::string& label, const std::string& where, Report& report) {
  if (!IsSafeRelativePath(url)) {
    report.Error(label, where, field + " \"" + url + "\" is not a path inside the data folder");
    return;
  }
  std::optional<std::string> bytes = ReadFileBytes(dataFolder + "/" + url);
  if (!bytes) report.Error(label, where, field + ": clip " + url + " is missing");
  else if (!IsPlausibleMp3(*bytes)) report.Error(label, where, field + ": clip " + url + " is not an MP3 file");
}

void CheckWordTable(const std::string& table, const std::vector<WordDatabase::WordRow>& rows, const WordRules& rules,
                    const std::string& dataFolder, const std::string& label, Report& report) {
  std::map<int, size_t> ids;
  std::map<std::string, size_t> spellings, explanations;
  std::map<int, int> perLength;
  for (size_t i = 0; i < rows.size(); ++i) {
    const VyrWord& w = rows[i].word;
    const std::string where = table + "/" + std::to_string(i + 1);
    auto firstAt = [&](std::map<std::string, size_t>& seen, const std::string& key) {
      auto [it, added] = seen.emplace(key, i + 1);
      return added ? std::string() : " (also row " + std::to_string(it->second) + ")";
    };
    if (auto [it, added] = ids.emplace(w.wordId, i + 1); !added)
      report.Error(label, where, "duplicate wordId " + std::to_string(w.wordId) + " (also row " + std::to_string(it->second) + ")");
    if (w.wordId <= 0) report.Error(label, where, "wordId " + std::to_string(w.wordId) + " is not positive");
    if (!IsPlainSpelling(w.spell)) report.Error(label, where, "spell \"" + w.spell + "\" must be lower-case letters a-z");
    if (std::string again = firstAt(spellings, w.spell); !again.empty())
      report.Error(label, where, "duplicate spell \"" + w.spell + "\"" + again);
    if (w.explaination.empty()) report.Error(label, where, "explaination is empty");
    else if (std::string again = firstAt(explanations, w.explaination); !again.empty())
      report.Error(label, where, "duplicate explaination \"" + w.explaination + "\"" + again);
    if (w.wordLength != static_cast<int>(w.spell.size()))
      report.Error(label, where, "wordLength " + std::to_string(w.wordLength) + " differs from the spelling's " +
                                     std::to_string(w.spell.size()) + " letters");
    if (w.learnedTimes != 0 || w.ungraspTimes != 0 || rows[i].familiarValue != 0)
      report.Error(label, where, "learnedTimes, ungraspTimes and isFamiliar must start at 0");
    CheckClip("pronounciationURL", w.pronounciationURL, dataFolder, label, where, report);
    if (w.backupProuounciationURL != w.pronounciationURL)
      CheckClip("backupProuounciationURL", w.backupProuounciationURL, dataFolder, label, where, report);
    ++perLength[static_cast<int>(w.spell.size())];
  }
  if (static_cast<int>(rows.size()) < rules.minRows)
    report.Error(label, table, std::to_string(rows.size()) + " rows; at least " + std::to_string(rules.minRows) + " needed");
  for (int length = rules.shortestCountedLength; length <= rules.longestCountedLength; ++length) {
    int count = perLength[length];
    if (count < rules.minWordsPerLength)
      report.Error(label, table, std::to_string(count) + " words of " + std::to_string(length) + " letters; at least " +
                                     std::to_string(rules.minWordsPerLength) + " needed");
  }
}

}  // namespace Quillmere::tools
