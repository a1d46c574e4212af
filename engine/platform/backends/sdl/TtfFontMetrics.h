#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ui/FontMetrics.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The desktop's real font: one TrueType face opened at each pixel size asked for, with
// glyph advances and line heights measured from it. The desktop app installs it as the
// current FontMetrics and the SDL renderer draws glyphs with the same faces, so layout and
// drawing agree. Shared by the app and the renderer.
class TtfFontMetrics : public FontMetrics {
 public:
  static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

  // The font at path, or null (logged) when it cannot be opened.
  static std::shared_ptr<TtfFontMetrics> Open(const std::string& path = kDefaultFontPath);
  ~TtfFontMetrics() override;
  TtfFontMetrics(const TtfFontMetrics&) = delete;
  TtfFontMetrics& operator=(const TtfFontMetrics&) = delete;

  // The face at a pixel size (clamped to 1..512), or null when it cannot be opened.
  TTF_Font* Font(int pixelSize) const;
  // Distance from a line's top to its baseline, and the height of a line, in pixels.
  int Ascent(int pixelSize) const;
  int Height(int pixelSize) const;

  float Advance(char32_t codePoint, int size) const override;
  float LineHeight(int size) const override;

 private:
  explicit TtfFontMetrics(std::string path);

  std::string path_;
  bool ttfStarted_ = false;
  mutable std::unordered_map<int, TTF_Font*> fonts_;
  mutable std::unordered_map<uint64_t, float> advances_;
};

}  // namespace engine
