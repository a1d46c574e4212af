#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmere::tools {

// The spellings that count as a use of `spell` in an example sentence: the word itself, its
// regular inflections (-s, -es, -ed, -ing, -er, -est, -ly with doubling, y to i and a dropped
// e) and the listed irregular forms, also behind a prefix ("overcome" gives "overcame").
std::set<std::string> WordForms(const std::string& spell);

// The lower-case words of an English sentence. A word with an apostrophe also yields its
// stem ("cat's" gives "cat", "don't" gives "do", "won't" gives "will").
std::vector<std::string> SentenceWords(std::string_view sentence);

// True when the sentence holds `spell` or one of its forms as a whole word.
bool SentenceUsesWord(std::string_view sentence, const std::string& spell);

}  // namespace Quillmere::tools
