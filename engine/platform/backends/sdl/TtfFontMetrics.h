#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ui/FontMetrics.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The desktop's real font: one TrueType face opened at each pixel size asked for, with
// glyph advances and line heights measured from it, and a second face for the characters
// the first lacks (the phonetic symbols). The desktop app installs it as the current
// FontMetrics and the SDL renderer draws glyphs with the same faces, so layout and drawing
// agree. Shared by the app and the renderer.
class TtfFontMetrics : public FontMetrics {
 public:
  static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  static constexpr const char* kDefaultFallbackPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  // The font at path, or null (logged) when it cannot be opened; the fallback face is
  // optional (logged and left out when it cannot be opened).
  static std::shared_ptr<TtfFontMetrics> Open(const std::string& path = kDefaultFontPath,
                                              const std::string& fallbackPath = "");
  ~TtfFontMetrics() override;
  TtfFontMetrics(const TtfFontMetrics&) = delete;
  TtfFontMetrics& operator=(const TtfFontMetrics&) = delete;

  // The faces: 0 the font, 1 the fallback.
  enum Face { kMain = 0, kFallback = 1 };
  // The face at a pixel size (clamped to 1..512), or null when it cannot be opened.
  TTF_Font* Font(int pixelSize, Face face = kMain) const;
  // The face that draws the character: the font, or the fallback when only it has the glyph.
  Face FaceOf(char32_t codePoint) const;
  // Distance from a line's top to its baseline, and the height of a line, in pixels.
  int Ascent(int pixelSize, Face face = kMain) const;
  int Height(int pixelSize) const;

  float Advance(char32_t codePoint, int size) const override;
  float LineHeight(int size) const override;

 private:
  TtfFontMetrics(std::string path, std::string fallbackPath);

  std::string paths_[2];
  bool ttfStarted_ = false;
  mutable std::unordered_map<int, TTF_Font*> fonts_[2];
  mutable std::unordered_map<uint64_t, float> advances_;
  mutable std::unordered_map<char32_t, Face> faces_;
};

}  // namespace engine
