#include "tools/SpokenForm.h"

#include <string_view>
#include <utility>
#include <vector>

namespace Quillmere::tools {

namespace {

// Notation signs and their synthesiser phonemes; two-sign vowels and affricates come before
// their parts so that the first match is the longest. Length marks fold into the long
// vowels; a stray one and the nasal tilde of loanwords are dropped.
const std::vector<std::pair<std::string_view, std::string_view>>& Signs() {
  static const std::vector<std::pair<std::string_view, std::string_view>> signs = {
      {"tʃ", "tS"}, {"dʒ", "dZ"}, {"eɪ", "eI"}, {"aɪ", "aI"}, {"ɔɪ", "OI"}, {"əʊ", "oU"}, {"aʊ", "aU"},
      {"ɪə", "i@"}, {"eə", "e@"}, {"ʊə", "U@"}, {"iː", "i:"}, {"ɑː", "A:"}, {"ɔː", "O:"}, {"uː", "u:"},
      {"ɜː", "3:"}, {"ɪ", "I"},   {"e", "E"},   {"ɛ", "E"},   {"æ", "a"},   {"ʌ", "V"},   {"ɒ", "0"},
      {"ʊ", "U"},   {"ə", "@"},   {"i", "i"},   {"u", "u"},   {"a", "a"},   {"ɑ", "A:"},  {"ɔ", "O:"},
      {"ɜ", "3:"},  {"ɐ", "a#"},  {"p", "p"},   {"b", "b"},   {"t", "t"},   {"d", "d"},   {"k", "k"},
      {"g", "g"},   {"ɡ", "g"},   {"f", "f"},   {"v", "v"},   {"s", "s"},   {"z", "z"},   {"h", "h"},
      {"m", "m"},   {"n", "n"},   {"l", "l"},   {"r", "r"},   {"ɹ", "r"},   {"w", "w"},   {"j", "j"},
      {"θ", "T"},   {"ð", "D"},   {"ʃ", "S"},   {"ʒ", "Z"},   {"ŋ", "N"},   {"ˈ", "'"},   {"ˌ", ","},
      {"ː", ""},    {"\xCC\x83", ""},
  };
  return signs;
}

bool IsStress(std::string_view p) { return p.empty() || p == "'" || p == ","; }
// Affricates ("tS", "dZ") count by their last part.
bool IsObstruent(std::string_view p) { return !p.empty() && std::string_view("pbtdkgfvszTDSZ").find(p.back()) != std::string_view::npos; }
bool IsVowel(std::string_view p) { return !p.empty() && std::string_view("IEaV0U@iuAO3eo").find(p[0]) != std::string_view::npos; }

}  // namespace

std::optional<std::string> SynthesiserPhonemes(const std::string& notation) {
  if (notation.size() < 3 || notation.front() != '/' || notation.back() != '/') return std::nullopt;
  std::string_view rest(notation.data() + 1, notation.size() - 2);
  std::vector<std::string_view> phonemes;
  while (!rest.empty()) {
    bool matched = false;
    for (const auto& [sign, phoneme] : Signs()) {
      if (rest.substr(0, sign.size()) != sign) continue;
      if (!phoneme.empty()) phonemes.push_back(phoneme);
      rest.remove_prefix(sign.size());
      matched = true;
      break;
    }
    if (!matched) return std::nullopt;
  }

  // An l, m or n between a consonant and the end or another consonant carries its own
  // syllable ("table" /ˈteɪbl/, "listen" /ˈlɪsn/): the synthesiser needs the vowel spelled out.
  std::string out = "[[";
  for (size_t i = 0; i < phonemes.size(); ++i) {
    std::string_view p = phonemes[i];
    if (p == "l" || p == "m" || p == "n") {
      std::string_view before, after;
      for (size_t k = i; k-- > 0;)
        if (!IsStress(phonemes[k])) { before = phonemes[k]; break; }
      for (size_t k = i + 1; k < phonemes.size(); ++k)
        if (!IsStress(phonemes[k])) { after = phonemes[k]; break; }
      if (IsObstruent(before) && !IsVowel(after)) {
        out += p == "l" ? "@L" : "@" + std::string(p);
        continue;
      }
    }
    out += p;
  }
  return out + "]]";
}

}  // namespace Quillmere::tools
