/*
 * Holds one word as plain data, and names its fields to a visitor so that one list can serve
 * different uses of the record.
 */
#pragma once
#include <string>

namespace Quillmere {

// One row of a word table, with its learning counters; also saved as JSON in the
// current floor's word record.
struct VyrWord {
  // The fields stand in the order of the table columns that WordDatabaseCheck tests by position:
  // wordId at 0, spell at 1, wordLength at 7, isFamiliar at 10.
  int wordId = 0;
  std::string spell;
  std::string phoneticSymbol;
  std::string explaination;
  std::string sentenceEN;
  std::string sentenceCH;
  std::string pronounciationURL;
  int wordLength = 0;
  int learnedTimes = 0;
  int ungraspTimes = 0;
  bool isFamiliar = false;
  std::string backupProuounciationURL;

  VyrWord() = default;
  // Arguments follow the field order. Strings and counters stand side by side, so two swapped
  // arguments of one type still compile.
  VyrWord(int id, std::string spell_, std::string phonetic, std::string explain, std::string en, std::string ch,
          std::string url, int length, int learned, int ungrasp, bool familiar, std::string backupUrl)
      : wordId(id), spell(std::move(spell_)), phoneticSymbol(std::move(phonetic)), explaination(std::move(explain)),
        sentenceEN(std::move(en)), sentenceCH(std::move(ch)), pronounciationURL(std::move(url)), wordLength(length),
        learnedTimes(learned), ungraspTimes(ungrasp), isFamiliar(familiar), backupProuounciationURL(std::move(backupUrl)) {}

  std::string ToString() const { return "[LearnWord]---" + spell + ":" + explaination; }

  // Fields go out by reference, so a visitor can read or fill them. The names are spelled exactly
  // like the members, odd spellings included.
  template <class V> void Fields(V& v) {
    v("wordId", wordId);
    v("spell", spell);
    v("phoneticSymbol", phoneticSymbol);
    v("explaination", explaination);
    v("sentenceEN", sentenceEN);
    v("sentenceCH", sentenceCH);
    v("pronounciationURL", pronounciationURL);
    v("wordLength", wordLength);
    v("learnedTimes", learnedTimes);
    v("ungraspTimes", ungraspTimes);
    v("isFamiliar", isFamiliar);
    v("backupProuounciationURL", backupProuounciationURL);
  }
};

}  // namespace Quillmere
