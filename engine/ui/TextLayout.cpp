/*
 * Breaks styled text into lines and measures them. Build decodes each run into glyphs that
 * remember their run, gathers them in a pending line, and hands finished stretches to LineBuilder,
 * which joins neighbouring glyphs of one run back into UTF-8 text. Glyphs after the chosen break
 * are carried over to the next line.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/FontMetrics.h"

namespace engine {

namespace {
struct Glyph {
  char32_t cp;
  size_t run;
  float advance;
};

// Any code point outside ASCII allows a break on either side of it, with no space needed.
bool BreaksBeside(char32_t cp) { return cp >= 0x80; }

class LineBuilder {
 public:
  LineBuilder(const std::vector<TextRun>& runs, const FontMetrics& m, float spacing)
      : runs_(runs), metrics_(m), spacing_(spacing) {}

  // Turns a range of glyphs into one line. The tallest run in it sets the height; a range that is
  // empty or only spaces uses sizeIfEmpty.
  void Emit(std::vector<Glyph>::const_iterator begin, std::vector<Glyph>::const_iterator end, int sizeIfEmpty) {
    while (end != begin && (end - 1)->cp == U' ') --end;  // trailing spaces take no room
    TextLine line;
    int maxSize = 0;
    for (auto g = begin; g != end; ++g) {
      const TextRun& run = runs_[g->run];
      if (line.runs.empty() || lastRun_ != g->run) {
        line.runs.push_back({"", run.color, run.size});
        lastRun_ = g->run;
      }
      TextLayout::AppendUtf8(line.runs.back().text, g->cp);
      line.width += g->advance;
      maxSize = std::max(maxSize, run.size);
    }
    lastRun_ = static_cast<size_t>(-1);
    line.height = metrics_.LineHeight(maxSize > 0 ? maxSize : sizeIfEmpty) * spacing_;
    lines.push_back(std::move(line));
  }

  std::vector<TextLine> lines;

 private:
  // Held by reference, so the runs and metrics must outlive the builder.
  const std::vector<TextRun>& runs_;
  const FontMetrics& metrics_;
  float spacing_;
  size_t lastRun_ = static_cast<size_t>(-1);
};
}  // namespace

std::u32string TextLayout::DecodeUtf8(const std::string& text) {
  std::u32string out;
  size_t i = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the number of following bytes; -1 marks a byte that cannot
    // start a sequence. For example E4 B8 AD has two following bytes and decodes to U+4E2D.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    // The last byte needed is at i + extra, so a sequence cut off by the end of the text is
    // malformed.
    bool ok = extra >= 0 && i + static_cast<size_t>(extra) < text.size();
    for (int k = 1; ok && k <= extra; ++k) {
      unsigned char cc = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((cc >> 6) != 0x2) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Only one byte is skipped, so a valid character right after a bad byte is still decoded.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

// Puts the low bits in six-bit groups behind a lead byte: U+00E9 becomes C3 A9.
void TextLayout::AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::vector<TextLine> TextLayout::Build(const std::vector<TextRun>& runs, const FontMetrics& metrics,
                                        float lineSpacing, float wrapWidth, int emptyLineSize) {
  LineBuilder builder(runs, metrics, lineSpacing);
  std::vector<Glyph> line;
  size_t breakAt = 0;  // glyphs before this index may end the line; 0 = no break yet
  float width = 0;
  // Follows the size of the latest character, line feeds included, so a blank line is as tall as
  // the text around it.
  int sizeAtEnd = emptyLineSize;
  for (size_t r = 0; r < runs.size(); ++r) {
    for (char32_t cp : DecodeUtf8(runs[r].text)) {
      sizeAtEnd = runs[r].size;
      if (cp == U'\n') {
        builder.Emit(line.begin(), line.end(), sizeAtEnd);
        line.clear();
        breakAt = 0;
        width = 0;
        continue;
      }
      Glyph g{cp, r, metrics.Advance(cp, runs[r].size)};
      // A space never starts a wrap, since Emit drops it at the line's end. An empty line takes
      // any glyph, so a very narrow width still makes progress.
      if (wrapWidth > 0 && !line.empty() && cp != U' ' && width + g.advance > wrapWidth) {
        bool atWordEnd = BreaksBeside(cp) || BreaksBeside(line.back().cp);
        // With wrap width 50 and every advance 10, "ab cdef" overflows at "e": breakAt is 3, so
        // "ab" is emitted and "cd" is carried over with width 20. Without a break point the whole
        // pending line is cut, splitting the word.
        size_t cut = !atWordEnd && breakAt > 0 ? breakAt : line.size();
        builder.Emit(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(cut), sizeAtEnd);
        line.erase(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(cut));
        while (!line.empty() && line.front().cp == U' ') line.erase(line.begin());
        width = 0;
        for (const Glyph& k : line) width += k.advance;
        // The old index referred to glyphs that have just been removed.
        breakAt = 0;
      }
      bool breakBefore = !line.empty() && (BreaksBeside(cp) || BreaksBeside(line.back().cp));
      // Recorded before the glyph is added, so the glyph can move to the next line; a space is
      // recorded after adding, so it stays behind.
      if (breakBefore) breakAt = line.size();
      line.push_back(g);
      width += g.advance;
      if (cp == U' ') breakAt = line.size();
    }
  }
  // Runs even with no glyphs pending, so empty text gives one line and a final line feed adds a
  // blank one.
  builder.Emit(line.begin(), line.end(), sizeAtEnd);
  return builder.lines;
}

float TextLayout::Width(const std::vector<TextLine>& lines) {
  float w = 0;
  for (const TextLine& l : lines) w = std::max(w, l.width);
  return w;
}

float TextLayout::Height(const std::vector<TextLine>& lines) {
  float h = 0;
  for (const TextLine& l : lines) h += l.height;
  return h;
}

}  // namespace engine
