/*
 * Judges the words of the lists and of the finished database and writes what it finds into the
 * Report. CheckWordTable goes through one table's rows, sends their clip addresses to CheckClip,
 * then passes their texts to CheckWordTexts and ends with the totals of the table.
 * CheckOneListPerWord stands apart because it compares the spellings of several tables. The text
 * helpers return an empty string when they find nothing and otherwise a message or the offending
 * word; their callers add the label and the place. A bad row does not stop the rows after it from
 * being checked.
 */
#include "tools/WordChecks.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

#include "tools/FileUtil.h"
#include "tools/WordForms.h"
#include "tools/WordList.h"

namespace Quillmere::tools {

bool IsPlausibleMp3(const std::string& bytes) {
  // The size test comes first, so the header bytes read below exist; a shorter file is refused
  // even with an ID3 tag.
  if (bytes.size() < 128) return false;
  if (bytes.compare(0, 3, "ID3") == 0) return true;
  auto b = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  // An MPEG audio frame opens with eleven set bits. The bytes FF FB 90 pass: the version bits are
  // 3 (1 is reserved), the layer bits are 1 for Layer III, the bitrate index is 9 and the sample
  // rate index is 0.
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
  // The bound includes url.size() so that a trailing slash is caught: "a/" moves start to 2, the
  // part there is empty and the address is refused, just as "a//b" is.
  while (start <= url.size()) {
    size_t slash = url.find('/', start);
    std::string part = url.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return true;
}

// The UTF-8 characters of a text, one string each.
std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> characters;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte alone gives the length; continuation bytes are not checked. substr stops at
    // the end of the text, so a sequence broken off there comes out shorter.
    size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    characters.emplace_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

bool IsLatinLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The British phonetic alphabet of the word lists: consonants, vowels, length and stress marks,
// and the nasal mark of a few borrowed words.
const std::set<std::string>& PhoneticCharacters() {
  static const std::set<std::string> characters = [] {
    std::set<std::string> set;
    // The nasal tilde is a combining character and so an entry of its own, matched apart from the
    // vowel it stands on. The plain "g" is not in the set, only the script "ɡ" is, so "/gəʊ/" is
    // reported.
    for (const std::string& c : Characters("abdefhijklmnprstuvwzæðŋɑɒɔəɜɡɪʃʊʌʒθˈˌː\u0303")) set.insert(c);
    return set;
  }();
  return characters;
}

std::string PhoneticFault(const std::string& phonetic) {
  // The next slash after the first must be the last character, so two transcriptions in one field,
  // as in "/a/ /b/", are refused.
  if (phonetic.size() < 3 || phonetic.front() != '/' || phonetic.back() != '/' ||
      phonetic.find('/', 1) != phonetic.size() - 1)
    return "phoneticSymbol \"" + phonetic + "\" must be one transcription between two slashes";
  std::string outside;
  // Each character outside the alphabet is listed once, in order of appearance: "/gogo/" gives
  // "go".
  for (const std::string& c : Characters(std::string_view(phonetic).substr(1, phonetic.size() - 2)))
    if (!PhoneticCharacters().count(c) && outside.find(c) == std::string::npos) outside += c;
  return outside.empty() ? std::string()
                         : "phoneticSymbol \"" + phonetic + "\" holds \"" + outside + "\", outside the phonetic alphabet";
}

// The explanation without its part-of-speech markers ("n.", "adj.", "vt." ...).
std::string WithoutPartOfSpeech(const std::string& text) {
  static const std::set<std::string> markers = {"n",   "v",   "vt",  "vi",   "adj",  "adv",    "prep", "pron",
                                                "num", "conj", "aux", "int", "interj", "art", "abbr", "pl"};
  std::string rest;
  for (size_t i = 0; i < text.size();) {
    size_t end = i;
    while (end < text.size() && IsLatinLetter(text[end])) ++end;
    bool wordStart = i == 0 || !IsLatinLetter(text[i - 1]);
    // A marker counts only as a whole run of letters with a dot right behind it. "n. 苹果" becomes "
    // 苹果", while "n 苹果" and "noun. 苹果" keep their letters, which ExplanationFault then reports.
    if (end > i && wordStart && end < text.size() && text[end] == '.' && markers.count(text.substr(i, end - i))) {
      i = end + 1;
      continue;
    }
    if (end > i) {
      rest += text.substr(i, end - i);
      i = end;
    } else {
      rest += text[i++];
    }
  }
  return rest;
}

std::string ExplanationFault(const std::string& explanation) {
  std::string rest = WithoutPartOfSpeech(explanation);
  bool latin = false, phonetic = rest.find('/') != std::string::npos;
  // Only phonetic signs of more than one byte count as notation here, since the single-byte ones
  // are ordinary Latin letters as well.
  for (const std::string& c : Characters(rest)) {
    if (c.size() == 1 && IsLatinLetter(c[0])) latin = true;
    else if (c.size() > 1 && PhoneticCharacters().count(c)) phonetic = true;
  }
  // A transcription such as "/kæt/" sets both flags; testing this one first gives the more exact
  // message.
  if (phonetic) return "explaination \"" + explanation + "\" holds a phonetic notation";
  if (latin) return "explaination \"" + explanation + "\" holds Latin letters besides its part-of-speech markers";
  return {};
}

// An English word (two letters or more) in the translation, other than the headword in quotes.
std::string UntranslatedWord(const std::string& sentence, const std::string& spell) {
  static const std::set<std::string> opening = {"“", "‘", "\"", "'", "「", "『"};
  static const std::set<std::string> closing = {"”", "’", "\"", "'", "」", "』"};
  std::vector<std::string> characters = Characters(sentence);
  for (size_t i = 0; i < characters.size();) {
    size_t end = i;
    std::string word;
    while (end < characters.size() && characters[end].size() == 1 && IsLatinLetter(characters[end][0]))
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(characters[end++][0])));
    if (word.size() < 2) {
      // On a non-letter end equals i, so the step of one keeps the loop moving. A lone letter, as
      // in "A 班", is passed over too.
      i = std::max(end, i + 1);
      continue;
    }
    // A mark is needed on both sides, but the two need not belong to the same pair. The word was
    // lower-cased above, so “Cat” is accepted for the headword "cat", while an unquoted cat or a
    // quoted dog is returned.
    bool quoted = i > 0 && end < characters.size() && opening.count(characters[i - 1]) && closing.count(characters[end]);
    if (!(quoted && word == spell)) return word;
    i = end;
  }
  return {};
}

}  // namespace

void CheckWordTexts(const std::vector<WordText>& words, const std::string& label, Report& report) {
  std::map<std::string, std::string> sentences;
  for (const WordText& w : words) {
    if (std::string fault = PhoneticFault(w.phoneticSymbol); !fault.empty()) report.Error(label, w.where, fault);
    if (std::string fault = ExplanationFault(w.explaination); !fault.empty()) report.Error(label, w.where, fault);
    if (!SentenceUsesWord(w.sentenceEN, w.spell))
      report.Error(label, w.where, "sentenceEN \"" + w.sentenceEN + "\" uses neither \"" + w.spell + "\" nor a form of it");
    // emplace keeps the first place of a sentence, so a third use also points back to the first
    // one.
    if (auto [it, added] = sentences.emplace(w.sentenceEN, w.where); !added)
      report.Error(label, w.where, "sentenceEN \"" + w.sentenceEN + "\" is also the example of " + it->second);
    if (std::string word = UntranslatedWord(w.sentenceCH, w.spell); !word.empty())
      report.Error(label, w.where, "sentenceCH \"" + w.sentenceCH + "\" leaves the English word \"" + word + "\" untranslated");
  }
}

void CheckOneListPerWord(const std::vector<WordPlace>& places, const std::string& label, Report& report) {
  // Holds pointers into places, which does not change while the loop runs.
  std::map<std::string, const WordPlace*> first;
  for (const WordPlace& place : places) {
    auto [it, added] = first.emplace(place.spell, &place);
    // A repeat inside the same table passes here; CheckWordTable reports that as a duplicate
    // spell.
    if (!added && it->second->table != place.table)
      report.Error(label, place.where, "spell \"" + place.spell + "\" is also in " + it->second->where + "; a word belongs to one list");
  }
}

void CheckClip(const std::string& field, const std::string& url, const std::string& dataFolder,
               const std::string& label, const std::string& where, Report& report) {
  // The address is judged before it is joined to the folder, so a refused one is not opened.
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
    // Gives an empty string the first time a key is seen and a text like " (also row 3)" after
    // that. Rows count from 1, as in where.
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
    // An empty explanation is not recorded, so several empty ones are not also reported as
    // duplicates of each other.
    if (w.explaination.empty()) report.Error(label, where, "explaination is empty");
    else if (std::string again = firstAt(explanations, w.explaination); !again.empty())
      report.Error(label, where, "duplicate explaination \"" + w.explaination + "\"" + again);
    if (w.wordLength != static_cast<int>(w.spell.size()))
      report.Error(label, where, "wordLength " + std::to_string(w.wordLength) + " differs from the spelling's " +
                                     std::to_string(w.spell.size()) + " letters");
    if (w.learnedTimes != 0 || w.ungraspTimes != 0 || rows[i].familiarValue != 0)
      report.Error(label, where, "learnedTimes, ungraspTimes and isFamiliar must start at 0");
    CheckClip("pronounciationURL", w.pronounciationURL, dataFolder, label, where, report);
    // When both fields hold the same address it is checked once, so a missing clip gives one error
    // instead of two.
    if (w.backupProuounciationURL != w.pronounciationURL)
      CheckClip("backupProuounciationURL", w.backupProuounciationURL, dataFolder, label, where, report);
    // Counts by the actual spelling, so a wrong wordLength does not shift the totals below.
    ++perLength[static_cast<int>(w.spell.size())];
  }
  std::vector<WordText> texts;
  for (size_t i = 0; i < rows.size(); ++i) {
    const VyrWord& w = rows[i].word;
    texts.push_back({w.spell, w.phoneticSymbol, w.explaination, w.sentenceEN, w.sentenceCH, table + "/" + std::to_string(i + 1)});
  }
  CheckWordTexts(texts, label, report);
  if (static_cast<int>(rows.size()) < rules.minRows)
    report.Error(label, table, std::to_string(rows.size()) + " rows; at least " + std::to_string(rules.minRows) + " needed");
  for (int length = rules.shortestCountedLength; length <= rules.longestCountedLength; ++length) {
    // A length without words gets a 0 from the map and is reported like any other low count. Both
    // ends of the range are included, 3 and 8 by default.
    int count = perLength[length];
    if (count < rules.minWordsPerLength)
      report.Error(label, table, std::to_string(count) + " words of " + std::to_string(length) + " letters; at least " +
                                     std::to_string(rules.minWordsPerLength) + " needed");
  }
}

}  // namespace Quillmere::tools
