/*
 * Checks the rich-text parser by itself, then the Text component that exposes the same kind of
 * runs and lays them out in lines. The parser cases are a table of input and expected runs and
 * need no scene, since Parse takes the base colour and size as arguments. The component cases go
 * through a fixture that puts a Text on a rect of chosen width, because that width decides where
 * lines break.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

// Differs from the tag colours below, so a run that fell back to the base can be told from one
// coloured by a tag.
constexpr Color kBase{0.1f, 0.2f, 0.3f, 1};
constexpr Color kRed{0xE5 / 255.f, 0x39 / 255.f, 0x35 / 255.f, 1};
constexpr Color kGreen{0x4C / 255.f, 0xAF / 255.f, 0x50 / 255.f, 1};
constexpr Color kOrange{0xF2 / 255.f, 0xB6 / 255.f, 0x32 / 255.f, 1};

TEST(RichTextTest, RunsFromTags) {
  struct Case {
    const char* text;
    std::vector<TextRun> runs;
  };
  // Colour and size nest independently, and a closing tag brings back the enclosing value. When
  // red opens, then size 40, and the colour closes first, the text after it is base-coloured but
  // still 40. Neighbouring characters of one style form one run, so a rejected tag merges with the
  // text around it.
  const std::vector<Case> cases = {
      {"plain", {{"plain", kBase, 30}}},
      {"", {}},
      {"<color=red>12</color>", {{"12", kRed, 30}}},
      {"+<size=50>7</size>", {{"+", kBase, 30}, {"7", kBase, 50}}},
      {"<color=green><size=55>12</size></color>", {{"12", kGreen, 55}}},
      {"<color=orange>a<color=#00FF00>b</color>c</color>d",
       {{"a", kOrange, 30}, {"b", {0, 1, 0, 1}, 30}, {"c", kOrange, 30}, {"d", kBase, 30}}},
      {"<size=35><size=55>9</size> hp</size>", {{"9", kBase, 55}, {" hp", kBase, 35}}},
      {"<color=#ff000080>x</color>", {{"x", {1, 0, 0, 128 / 255.f}, 30}}},
      {"<color=lightblue>x", {{"x", {0x4F / 255.f, 0xC3 / 255.f, 0xF7 / 255.f, 1}, 30}}},
      {"<color=red><size=40>a</color>b</size>", {{"a", kRed, 40}, {"b", kBase, 40}}},
      // Tags that cannot be read stay as text.
      {"<color=purple>x</color>", {{"<color=purple>x</color>", kBase, 30}}},
      {"<size=abc>x<size=0>y<size=-3>", {{"<size=abc>x<size=0>y<size=-3>", kBase, 30}}},
      {"<b>x</b></size>", {{"<b>x</b></size>", kBase, 30}}},
      {"a < b > c <color=red", {{"a < b > c <color=red", kBase, 30}}},
      {"<<color=red>x", {{"<", kBase, 30}, {"x", kRed, 30}}},
      {"<color=red>x</size>y</color>", {{"x</size>y", kRed, 30}}},
      {"<color=#12345>x</color>", {{"<color=#12345>x</color>", kBase, 30}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(RichText::Parse(c.text, kBase, 30), c.runs);
  }
}

class TextTest : public testing_support::EngineTest {
 protected:
  Text* MakeText(float width) {
    GameObject* go = Make("Text");
    go->AddComponent<RectTransform>()->SetSizeDelta({width, 100});
    return go->AddComponent<Text>();
  }
};

TEST_F(TextTest, PlainTextAndRunsFollowTheRichTextSwitch) {
  Text* text = MakeText(500);
  text->SetColor(kBase);
  text->SetFontSize(44);
  text->SetText("本层共学习过<color=orange>12</color>个单词");
  EXPECT_EQ(text->plainText(), "本层共学习过12个单词");
  // Fatal on a wrong count, because the next check indexes the second run.
  ASSERT_EQ(text->runs().size(), 3u);
  EXPECT_EQ(text->runs()[1], (TextRun{"12", kOrange, 44}));

  text->SetSupportRichText(false);
  EXPECT_EQ(text->plainText(), "本层共学习过<color=orange>12</color>个单词");
  EXPECT_EQ(text->runs().size(), 1u);
}

TEST_F(TextTest, MeasuresAndWrapsWithHeadlessMetrics) {
  // Headless metrics: ASCII is half the size wide, CJK the full size; a line is one size tall.
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
    float preferredWidth, preferredHeight;
  };
  // At size 20 an ASCII character is 10 wide and a CJK one 20. The preferred width ignores
  // wrapping: "hello world" is 11 * 10 = 110 even in a 60 wide rect. The preferred height counts
  // the wrapped lines, here 2 * 20 = 40. The space at a break belongs to neither line.
  const std::vector<Case> cases = {
      {"ab中文", 500, {"ab中文"}, 60, 20},
      {"ab\n<size=40>中</size>", 500, {"ab", "中"}, 40, 60},
      {"hello world", 60, {"hello", "world"}, 110, 40},
      {"中文中文中", 50, {"中文", "中文", "中"}, 100, 60},
      {"abcdefgh", 35, {"abc", "def", "gh"}, 80, 60},
      {"go 中文", 45, {"go", "中文"}, 70, 40},
      {"a\n\nb", 500, {"a", "", "b"}, 10, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Text* text = MakeText(c.width);
    text->SetFontSize(20);
    text->SetText(c.text);
    std::vector<std::string> lines;
    for (const TextLine& line : text->lines()) {
      std::string s;
      // Joins the runs of a line, so the comparison depends on where lines break and not on how
      // they are split by style.
      for (const TextRun& r : line.runs) s += r.text;
      lines.push_back(s);
    }
    EXPECT_EQ(lines, c.lines);
    EXPECT_FLOAT_EQ(text->preferredWidth(), c.preferredWidth);
    EXPECT_FLOAT_EQ(text->preferredHeight(), c.preferredHeight);
  }
}

}  // namespace
