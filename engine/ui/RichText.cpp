/*
 * Turns marked-up text into runs of one colour and size, using a stack of the tags now open. Parse
 * scans from left to right, gathers plain characters in a pending string and offers each possible
 * tag to ApplyTag, which changes the stack only if it accepts the tag. After an accepted tag the
 * pending text is written out in the old style and the new style is worked out from the stack.
 * StripTags runs the same parser, so both agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <cstdint>

namespace engine {

namespace {
constexpr Color Rgb(uint32_t rgb) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.f, static_cast<float>((rgb >> 8) & 0xFF) / 255.f,
          static_cast<float>(rgb & 0xFF) / 255.f, 1};
}

struct Named {
  const char* name;
  uint32_t rgb;
};
constexpr Named kNamedColors[] = {
    // The game's palette: orange is the accent gold, red the wrong red, green the right
    // green, cyan and lightblue the mana blue.
    {"white", 0xFFFFFF}, {"black", 0x000000}, {"red", 0xE53935},  {"orange", 0xF2B632},
    {"yellow", 0xFFFF00}, {"green", 0x4CAF50}, {"blue", 0x2979FF}, {"cyan", 0x4FC3F7},
    {"lightblue", 0x4FC3F7}, {"grey", 0x808080},
};

constexpr int kMaxSize = 1000;

// One entry of the stack; isColor tells which of color and size holds a value.
struct OpenTag {
  bool isColor;
  Color color;
  int size;
};

std::string Unquote(const std::string& v) {
  // The length check keeps a lone quote from being matched with itself.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

bool ParseSize(const std::string& v, int& out) {
  // Four digits at most keep n at 9999 or below, so the sum cannot overflow before the range
  // check.
  if (v.empty() || v.size() > 4) return false;
  int n = 0;
  for (char c : v) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  if (n <= 0 || n > kMaxSize) return false;
  out = n;
  return true;
}

// Reads the tag body (between < and >); returns false when it is not a tag we apply.
bool ApplyTag(const std::string& body, std::vector<OpenTag>& stack) {
  if (!body.empty() && body[0] == '/') {
    std::string name = body.substr(1);
    if (name != "color" && name != "size") return false;
    bool isColor = name == "color";
    // Searches from the innermost tag outwards for one of the same kind, so overlapping tags work:
    // in <color=red><size=20></color> the colour is removed and the size stays open.
    for (size_t i = stack.size(); i-- > 0;)
      if (stack[i].isColor == isColor) {
        stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
      }
    return false;
  }
  size_t eq = body.find('=');
  if (eq == std::string::npos) return false;
  std::string name = body.substr(0, eq), value = Unquote(body.substr(eq + 1));
  OpenTag tag{name == "color", {}, 0};
  if (name == "color") {
    // Both forms are tried before the push below, so a value that cannot be read leaves the stack
    // untouched.
    if (!Color::TryParseHex(value, tag.color) && !RichText::TryNamedColor(value, tag.color)) return false;
  } else if (name != "size" || !ParseSize(value, tag.size)) {
    return false;
  }
  stack.push_back(tag);
  return true;
}

void Append(std::vector<TextRun>& runs, const std::string& text, Color color, int size) {
  if (text.empty()) return;
  // Joining equal neighbours keeps a tag that changes nothing from splitting the text into extra
  // runs.
  if (!runs.empty() && runs.back().color == color && runs.back().size == size)
    runs.back().text += text;
  else
    runs.push_back({text, color, size});
}
}  // namespace

bool RichText::TryNamedColor(const std::string& name, Color& out) {
  // The match is exact and case-sensitive; out keeps its value when no name fits.
  for (const Named& n : kNamedColors)
    if (name == n.name) {
      out = Rgb(n.rgb);
      return true;
    }
  return false;
}

std::vector<TextRun> RichText::Parse(const std::string& text, Color baseColor, int baseSize) {
  std::vector<TextRun> runs;
  std::vector<OpenTag> stack;
  Color color = baseColor;
  int size = baseSize;
  std::string pending;
  size_t i = 0;
  while (i < text.size()) {
    size_t close = text[i] == '<' ? text.find('>', i + 1) : std::string::npos;
    size_t nextOpen = text.find('<', i + 1);
    // A second < before the > means the first one is plain text: in "a < b <size=20>" the first <
    // is kept and the tag is still found when the scan reaches it.
    if (close != std::string::npos && (nextOpen == std::string::npos || nextOpen > close) &&
        ApplyTag(text.substr(i + 1, close - i - 1), stack)) {
      // color and size still hold the style from before the tag, which is the one the pending text
      // belongs to, so this must come before they are reset.
      Append(runs, pending, color, size);
      pending.clear();
      color = baseColor;
      size = baseSize;
      // Replaying the stack from the outermost tag inwards lets the innermost win, and gives the
      // outer style back once an inner tag has been closed.
      for (const OpenTag& t : stack) {
        if (t.isColor)
          color = t.color;
        else
          size = t.size;
      }
      i = close + 1;
      continue;
    }
    // A < that starts no accepted tag also lands here, and the scan goes on right behind it.
    pending += text[i++];
  }
  Append(runs, pending, color, size);
  return runs;
}

std::string RichText::StripTags(const std::string& text) {
  std::string out;
  for (const TextRun& r : Parse(text, Color::white(), 1)) out += r.text;
  return out;
}

}  // namespace engine
