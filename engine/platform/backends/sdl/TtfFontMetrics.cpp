/*
 * Opens fonts on demand with SDL_ttf and answers measurements from them. Open starts the library
 * and checks that the main font loads; later calls go through Font, which opens a face once per
 * size and keeps ownership of it. FaceOf chooses the face for a character, and Advance measures
 * with that same face. The const methods fill mutable caches without a lock, so calls must not
 * overlap between threads.
 */
#include "engine/platform/backends/sdl/TtfFontMetrics.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kMaxPixelSize = 512;
}

TtfFontMetrics::TtfFontMetrics(std::string path, std::string fallbackPath)
    : paths_{std::move(path), std::move(fallbackPath)} {}

std::shared_ptr<TtfFontMetrics> TtfFontMetrics::Open(const std::string& path, const std::string& fallbackPath) {
  std::shared_ptr<TtfFontMetrics> metrics(new TtfFontMetrics(path, fallbackPath));
  if (TTF_Init() != 0) {
    Log::Error(std::string("font: TTF_Init failed: ") + TTF_GetError());
    return nullptr;
  }
  // Set only after TTF_Init succeeds, so the destructor balances it with one TTF_Quit, also when
  // Open returns null below.
  metrics->ttfStarted_ = true;
  if (!metrics->Font(32)) {
    Log::Error("font: cannot open " + path + ": " + TTF_GetError() + "; text will not be drawn");
    return nullptr;
  }
  if (!fallbackPath.empty() && !metrics->Font(32, kFallback)) {
    Log::Warning("font: cannot open " + fallbackPath + ": " + TTF_GetError() + "; characters the font lacks show as boxes");
    // An empty path makes Font return null for this face at once, so no other size of it is tried.
    metrics->paths_[kFallback].clear();
  }
  return metrics;
}

TtfFontMetrics::~TtfFontMetrics() {
  for (auto& faces : fonts_)
    for (auto& [size, font] : faces)
      if (font) TTF_CloseFont(font);
  // The fonts must be closed before the library shuts down.
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* TtfFontMetrics::Font(int pixelSize, Face face) const {
  if (!ttfStarted_ || paths_[face].empty()) return nullptr;
  // Clamped before the lookup, so sizes 600 and 512 share one entry.
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  auto it = fonts_[face].find(pixelSize);
  if (it != fonts_[face].end()) return it->second;
  TTF_Font* font = TTF_OpenFont(paths_[face].c_str(), pixelSize);
  // Runs are drawn as whole strings, so their width must be the plain sum of advances.
  if (font) TTF_SetFontKerning(font, 0);
  // A null font is stored too, so a failed open is not repeated for that size.
  fonts_[face].emplace(pixelSize, font);
  return font;
}

TtfFontMetrics::Face TtfFontMetrics::FaceOf(char32_t codePoint) const {
  auto known = faces_.find(codePoint);
  if (known != faces_.end()) return known->second;
  TTF_Font* main = Font(32), *fallback = Font(32, kFallback);
  // When neither face has the glyph, the main one is chosen.
  Face face = main && !TTF_GlyphIsProvided32(main, codePoint) && fallback && TTF_GlyphIsProvided32(fallback, codePoint)
                  ? kFallback
                  : kMain;
  faces_.emplace(codePoint, face);
  return face;
}

int TtfFontMetrics::Ascent(int pixelSize, Face face) const {
  TTF_Font* font = Font(pixelSize, face);
  return font ? TTF_FontAscent(font) : pixelSize;
}

int TtfFontMetrics::Height(int pixelSize) const {
  TTF_Font* font = Font(pixelSize);
  return font ? TTF_FontHeight(font) : pixelSize;
}

float TtfFontMetrics::Advance(char32_t codePoint, int size) const {
  // The size fills the upper 32 bits and the code point the lower: size 16 and code point 65 give
  // 16 * 2^32 + 65.
  uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(size)) << 32) | codePoint;
  auto it = advances_.find(key);
  if (it != advances_.end()) return it->second;
  TTF_Font* font = size > 0 ? Font(size, FaceOf(codePoint)) : nullptr;
  int advance = 0;
  float result = font && TTF_GlyphMetrics32(font, codePoint, nullptr, nullptr, nullptr, nullptr, &advance) == 0
                     ? static_cast<float>(advance)
                     : FontMetrics::Advance(codePoint, size);
  advances_.emplace(key, result);
  return result;
}

float TtfFontMetrics::LineHeight(int size) const {
  TTF_Font* font = size > 0 ? Font(size) : nullptr;
  return font ? static_cast<float>(TTF_FontHeight(font)) : FontMetrics::LineHeight(size);
}

}  // namespace engine
