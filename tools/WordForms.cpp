/*
 * Decides whether an English sentence uses a given word by generating the word's possible
 * spellings and looking each sentence word up among them. WordForms joins mechanical endings with
 * a table of irregular forms, while SentenceWords cuts the sentence into lower-case words and
 * resolves contractions. The generator makes many non-words such as "goodes"; they do little harm,
 * since the set is only searched and not shown. The sentence is lower-cased but the spelling is
 * not, so callers must pass it in lower case.
 */
#include "tools/WordForms.h"

#include <cctype>
#include <map>
#include <sstream>

namespace Quillmere::tools {

namespace {

// Each line: a base word and the forms the regular rules do not make.
const char* const kIrregularForms = R"(
be am is are was were been being
have has had
do does did done
go goes went gone
say said
make made
get got gotten
know knew known
think thought
take took taken
see saw seen
come came
give gave given
find found
tell told
leave left
feel felt
bring brought
begin began begun
keep kept
hold held
write wrote written
stand stood
hear heard
mean meant
meet met
run ran
pay paid
sit sat
speak spoke spoken
lie lay lain
lead led
grow grew grown
lose lost
fall fell fallen
send sent
build built
draw drew drawn
break broke broken
spend spent
rise rose risen
drive drove driven
buy bought
wear wore worn
choose chose chosen
seek sought
throw threw thrown
catch caught
deal dealt
win won
forget forgot forgotten
lay laid
sell sold
fight fought
eat ate eaten
teach taught
sing sang sung
fly flew flown
ring rang rung
swim swam swum
drink drank drunk
sleep slept
wake woke woken
blow blew blown
hang hung
hide hid hidden
shake shook shaken
shoot shot
shine shone
steal stole stolen
stick stuck
strike struck
swing swung
tear tore torn
bite bit bitten
feed fed
freeze froze frozen
ride rode ridden
bend bent
bind bound
breed bred
flee fled
slide slid
rend rent
bleed bled
dig dug
light lit
spin spun
spell spelt
smell smelt
burn burnt
learn learnt
dream dreamt
spill spilt
sweep swept
weep wept
creep crept
kneel knelt
leap leapt
lend lent
sink sank sunk
stink stank stunk
spring sprang sprung
sting stung
cling clung
fling flung
wind wound
grind ground
prove proven
show shown
sew sewn
sow sown
swell swollen
bear bore born borne
beat beaten
forbid forbade forbidden
weave wove woven
tread trod trodden
arise arose arisen
awake awoke awoken
slay slew slain
stride strode stridden
strive strove striven
spit spat
dive dove
can could cannot
will would
shall should
may might
child children
man men
woman women
foot feet
tooth teeth
goose geese
mouse mice
person people
ox oxen
good better best
well better best
bad worse worst
ill worse worst
far farther farthest further furthest
little less least
many more most
much more most
old elder eldest
i me my mine myself
he him his himself
she her hers herself
we us our ours ourselves
they them their theirs themselves
you your yours yourself yourselves
it its itself
who whom whose
this these
that those
a an
)";

// The text is parsed once, on the first call. Lookup runs from base to forms only: "lie" leads to
// "lay", and "lay" leads to "laid", but neither leads back.
const std::map<std::string, std::vector<std::string>>& IrregularForms() {
  static const std::map<std::string, std::vector<std::string>> table = [] {
    std::map<std::string, std::vector<std::string>> forms;
    std::istringstream lines(kIrregularForms);
    std::string line;
    while (std::getline(lines, line)) {
      std::istringstream words(line);
      std::string base, form;
      // The raw string begins with a line break, so its first line is empty, yields no base and is
      // skipped.
      if (!(words >> base)) continue;
      auto& list = forms[base];
      while (words >> form) list.push_back(form);
    }
    return forms;
  }();
  return table;
}

bool IsVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }
bool EndsWith(const std::string& s, std::string_view end) { return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0; }

// The word must not be empty, because back() and size() - 1 need a letter; WordForms returns early
// for that case.
void AddRegular(const std::string& w, std::set<std::string>& forms) {
  for (const char* ending : {"", "s", "es", "ed", "ing", "er", "est", "ly"}) forms.insert(w + ending);
  const std::string stem = w.substr(0, w.size() - 1);
  const char last = w.back();
  // Doubles the final consonant, as in "run" to "running". Stress and vowel length are not
  // examined, so "look" also gives "lookking". Words ending in w, x or y are left out because they
  // do not double.
  if (w.size() >= 2 && !IsVowel(last) && last != 'w' && last != 'x' && last != 'y')
    for (const char* ending : {"ed", "ing", "er", "est"}) forms.insert(w + last + ending);
  // For "happy" the stem is "happ", which gives "happier", "happily" and "happiness".
  if (last == 'y')
    for (const char* ending : {"ies", "ied", "ier", "iest", "ily", "iness"}) forms.insert(stem + ending);
  if (last == 'e') {
    // "move" gives "moved" and "moving"; "gentle" gives "gently"; "true" gives "truly".
    for (const char* ending : {"d", "r", "st"}) forms.insert(w + ending);
    for (const char* ending : {"ing", "y", "ly"}) forms.insert(stem + ending);
  }
  // "lie" becomes "lying"; the rule for a final e alone would give "liing".
  if (EndsWith(w, "ie")) forms.insert(w.substr(0, w.size() - 2) + "ying");
  // "leaf" becomes "leaves", and the next rule turns "knife" into "knives".
  if (last == 'f') forms.insert(stem + "ves");
  if (EndsWith(w, "fe")) forms.insert(w.substr(0, w.size() - 2) + "ves");
  if (EndsWith(w, "ic")) forms.insert(w + "ally");
  // "full" becomes "fully", where the plain "ly" ending gives "fullly".
  if (EndsWith(w, "ll")) forms.insert(w + "y");
}

}  // namespace

std::set<std::string> WordForms(const std::string& spell) {
  std::set<std::string> forms;
  if (spell.empty()) return forms;
  AddRegular(spell, forms);
  // The table is scanned in full because a base may match just the end of the word. Several bases
  // can match: "forget" is listed itself and also ends in "get", and the set merges the repeated
  // "forgot" and "forgotten".
  for (const auto& [base, irregular] : IrregularForms()) {
    if (!EndsWith(spell, base)) continue;
    // An empty prefix means the word is the base itself. One-letter bases count only in that case;
    // otherwise "banana" would match "a" and gain "bananan".
    const std::string prefix = spell.substr(0, spell.size() - base.size());
    // Only a prefix of two letters or more ("be", "over", "under"): "h" + "it" is not "hit".
    if (!prefix.empty() && (prefix.size() < 2 || base.size() < 2)) continue;
    for (const std::string& form : irregular) forms.insert(prefix + form);
  }
  return forms;
}

// Anything that is not a letter separates words, so "well-known" gives "well" and "known".
std::vector<std::string> SentenceWords(std::string_view sentence) {
  static const std::map<std::string, std::string> kContracted = {
      {"can't", "can"}, {"won't", "will"}, {"shan't", "shall"}, {"ain't", "be"}};
  static const std::map<std::string, std::string> kEndings = {{"m", "am"}, {"re", "are"}, {"ll", "will"}, {"ve", "have"}};
  std::vector<std::string> words;
  auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  // Takes the index by reference and leaves it on the first character that is not a letter, where
  // the main loop goes on.
  auto readLetters = [&](size_t& i) {
    std::string letters;
    while (i < sentence.size() && isLetter(sentence[i])) letters += static_cast<char>(std::tolower(static_cast<unsigned char>(sentence[i++])));
    return letters;
  };
  size_t i = 0;
  while (i < sentence.size()) {
    if (!isLetter(sentence[i])) {
      ++i;
      continue;
    }
    std::string word = readLetters(i);
    std::string ending;
    // An apostrophe joins only when letters stand on both sides, so a closing quote mark just ends
    // the word. The increment steps over the apostrophe before the ending is read.
    if (i + 1 < sentence.size() && sentence[i] == '\'' && isLetter(sentence[i + 1])) ending = readLetters(++i);
    words.push_back(word);
    if (ending.empty()) continue;
    words.push_back(word + "'" + ending);
    // The fixed table comes first because cutting the n would turn "won't" into "wo". For "don't"
    // the word is "don" and the ending "t", so the results are "don", "don't" and "do"; "they're"
    // gives "they", "they're" and "are". Other endings, such as the one in "cat's", add nothing
    // more.
    if (auto it = kContracted.find(word + "'" + ending); it != kContracted.end()) words.push_back(it->second);
    else if (ending == "t" && EndsWith(word, "n")) words.push_back(word.substr(0, word.size() - 1));
    else if (auto e = kEndings.find(ending); e != kEndings.end()) words.push_back(e->second);
  }
  return words;
}

bool SentenceUsesWord(std::string_view sentence, const std::string& spell) {
  // The set is built once per call and serves the whole sentence. An empty spelling gives an empty
  // set and so a false result.
  const std::set<std::string> forms = WordForms(spell);
  for (const std::string& word : SentenceWords(sentence))
    if (forms.count(word)) return true;
  return false;
}

}  // namespace Quillmere::tools
