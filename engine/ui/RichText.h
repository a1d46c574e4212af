#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A stretch of text drawn in one colour at one size.
struct TextRun {
  std::string text;
  Color color;
  int size = 0;
  bool operator==(const TextRun&) const = default;
};

// Splits text with <color=...> and <size=n> tags into runs. Tags nest and the innermost
// wins; a colour is a name (white, black, red, orange, yellow, green, blue, cyan,
// lightblue, grey; the game palette) or #rrggbb / #rrggbbaa. Tags that cannot be read, and closing tags
// with nothing open of their kind, stay in the text as written; tags left open run to the end.
class RichText {
 public:
  static std::vector<TextRun> Parse(const std::string& text, Color baseColor, int baseSize);
  // The text with every tag Parse understands removed.
  static std::string StripTags(const std::string& text);
  static bool TryNamedColor(const std::string& name, Color& out);
};

}  // namespace engine
