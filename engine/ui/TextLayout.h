#pragma once
#include <string>
#include <vector>

#include "engine/ui/RichText.h"

namespace engine {

class FontMetrics;

// One laid-out line of text: its runs left to right, its width and its height.
struct TextLine {
  std::vector<TextRun> runs;
  float width = 0;
  float height = 0;
};

// Breaks runs into lines at line feeds and, when wrapWidth is positive, where a line would
// grow wider than wrapWidth: after a space, or beside a non-ASCII (CJK) character, else
// inside the word. A line is lineSpacing times the line height of its largest size tall.
class TextLayout {
 public:
  static std::vector<TextLine> Build(const std::vector<TextRun>& runs, const FontMetrics& metrics,
                                     float lineSpacing, float wrapWidth, int emptyLineSize);
  static float Width(const std::vector<TextLine>& lines);
  static float Height(const std::vector<TextLine>& lines);
  // Decodes UTF-8; a malformed byte becomes U+FFFD.
  static std::u32string DecodeUtf8(const std::string& text);
  static void AppendUtf8(std::string& out, char32_t cp);
};

}  // namespace engine
