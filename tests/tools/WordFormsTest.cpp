/*
 * Checks SentenceUsesWord against a table of words and sentences, some that use the word or a form
 * of it and some that merely contain its letters.
 */
#include <gtest/gtest.h>

#include "tools/WordForms.h"

namespace tools_test {
namespace {

using Quillmere::tools::SentenceUsesWord;

TEST(WordFormsTest, ASentenceUsesTheWordOrAnInflectionOfIt) {
  struct Case {
    const char* spell;
    const char* sentence;
    bool uses;
  };
  // The false rows hold the spell's letters inside a longer word, such as cat in scattered or use
  // in house, so a plain text search would accept them. The baby and cry rows share a sentence:
  // babies answers for one, cried for the other.
  const Case cases[] = {
      {"stop", "The bus stopped at the gate.", true},      // doubled consonant
      {"travel", "She travelled alone.", true},
      {"baby", "The babies cried all night.", true},       // y to i
      {"cry", "The babies cried all night.", true},
      {"happy", "It was the happiest day.", true},
      {"make", "She is making tea.", true},                // dropped e
      {"simple", "Explain it simply.", true},
      {"true", "I am truly sorry.", true},
      {"die", "The plant is dying.", true},
      {"basic", "It is basically right.", true},
      {"box", "Put the boxes here.", true},
      {"knife", "The knives are sharp.", true},
      {"leaf", "The leaves fell.", true},
      {"fall", "The leaves fell.", true},                  // irregular forms
      {"child", "The children's room is upstairs.", true},
      {"hide", "They hid behind the tree.", true},
      {"overcome", "She overcame her fear.", true},        // irregular behind a prefix
      {"good", "This one is better.", true},
      {"do", "I don't know.", true},                       // contractions
      {"will", "We won't go.", true},
      {"cat", "The catalogue was scattered.", false},      // only whole words count
      {"hat", "I hate rain.", false},
      {"use", "The house is old.", false},
      {"it", "Hit the ball.", false},
  };
  // The sentence goes first in the call, the reverse of the struct's order.
  for (const Case& c : cases) EXPECT_EQ(SentenceUsesWord(c.sentence, c.spell), c.uses) << c.spell << ": " << c.sentence;
}

}  // namespace
}  // namespace tools_test
