/*
 * Draws laid-out lines as tinted glyph textures. Draw picks the lines to show, finds the block's
 * top edge from the alignment, then handles each line in two passes: the first splits runs into
 * one-face segments and renders them to learn the width, the second copies them from left to
 * right. Render caches the textures by size, face and text; EndFrame, meant to run once per frame,
 * advances the frame counter and frees those left unused.
 */
#include "engine/platform/backends/sdl/SdlTextDrawer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/backends/sdl/SdlPainter.h"
#include "engine/platform/backends/sdl/TtfFontMetrics.h"

namespace engine {

namespace {
constexpr uint64_t kKeepFrames = 90;

int PixelSize(int size, float scale) { return std::max(1, static_cast<int>(std::nearbyint(size * scale))); }

// 0 left / top, 1 centre, 2 right / bottom.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }
// Relies on the anchors being numbered row by row from the top left: value 5 is row 1, column 2.
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }
}  // namespace

SdlTextDrawer::SdlTextDrawer(SdlPainter& painter, std::shared_ptr<TtfFontMetrics> font)
    : painter_(painter), font_(std::move(font)) {}

SdlTextDrawer::~SdlTextDrawer() {
  for (auto& [key, glyphs] : cache_)
    if (glyphs.texture) SDL_DestroyTexture(glyphs.texture);
}

std::vector<SdlTextDrawer::Segment> SdlTextDrawer::SegmentsOf(const std::string& text) const {
  std::vector<Segment> segments;
  for (char32_t c : TextLayout::DecodeUtf8(text)) {
    int face = font_->FaceOf(c);
    if (segments.empty() || segments.back().face != face) segments.push_back({"", face});
    TextLayout::AppendUtf8(segments.back().text, c);
  }
  return segments;
}

const SdlTextDrawer::Glyphs* SdlTextDrawer::Render(const std::string& text, int pixelSize, int face) {
  // The separators keep the numbers apart, so size 1 with face 1 cannot be mistaken for size 11.
  std::string key = std::to_string(pixelSize) + '\x1f' + std::to_string(face) + '\x1f' + text;
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    Glyphs glyphs;
    TTF_Font* font = font_->Font(pixelSize, static_cast<TtfFontMetrics::Face>(face));
    SDL_Surface* surface = font ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    if (surface) {
      glyphs.texture = SDL_CreateTextureFromSurface(painter_.renderer(), surface);
      glyphs.width = surface->w;
      glyphs.height = surface->h;
      SDL_FreeSurface(surface);
      if (glyphs.texture) SDL_SetTextureBlendMode(glyphs.texture, SDL_BLENDMODE_BLEND);
    }
    // A failed render is stored too, with a null texture, so the same text is not rendered again
    // on the next draw.
    it = cache_.emplace(std::move(key), glyphs).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture ? &it->second : nullptr;
}

void SdlTextDrawer::Draw(const std::vector<TextLine>& lines, const Block& block) {
  if (!font_ || lines.empty() || block.scale <= 0) return;
  float total = 0;
  size_t shown = 0;
  for (const auto& line : lines) {
    // With lines of 20 pixels in a truncated rect of 50, the third would reach 60, past 50.5, so
    // two are shown.
    float next = total + line.height * block.scale;
    // The first line always shows, even in a rect too short for it.
    if (block.truncate && shown > 0 && next > block.rect.height + 0.5f) break;
    total = next;
    ++shown;
  }
  int row = Row(block.alignment), column = Column(block.alignment);
  float top = row == 0 ? block.rect.yMax() : row == 1 ? block.rect.center().y + total / 2 : block.rect.yMin() + total;
  top += block.offset.y;
  for (size_t l = 0; l < shown; ++l) {
    const TextLine& line = lines[l];
    float lineHeight = line.height * block.scale;
    int largest = 0;
    for (const auto& run : line.runs) largest = std::max(largest, run.size);
    int largestPixels = PixelSize(largest, block.scale);
    // Centres the font's height in the line, then goes down by the ascent: line height 30, font
    // height 20 and ascent 16 put the baseline 5 + 16 = 21 below top. The largest run sets it for
    // the whole line.
    float baseline = top - (lineHeight - static_cast<float>(font_->Height(largestPixels))) / 2 -
                     static_cast<float>(font_->Ascent(largestPixels));
    // Measure what will really be drawn so the alignment matches the pixels.
    std::vector<std::vector<Segment>> segments;
    float width = 0;
    for (const auto& run : line.runs) {
      segments.push_back(SegmentsOf(run.text));
      for (Segment& s : segments.back()) {
        // The pointer stays valid while later segments are added, since unordered_map does not
        // move its elements and Draw erases none.
        s.glyphs = Render(s.text, PixelSize(run.size, block.scale), s.face);
        if (s.glyphs) width += static_cast<float>(s.glyphs->width);
      }
    }
    float x = column == 0 ? block.rect.xMin() : column == 1 ? block.rect.center().x - width / 2 : block.rect.xMax() - width;
    x += block.offset.x;
    for (size_t r = 0; r < line.runs.size(); ++r) {
      const TextRun& run = line.runs[r];
      Color c = block.tint ? *block.tint : run.color;
      c.a *= block.alpha;
      int pixels = PixelSize(run.size, block.scale);
      for (const Segment& s : segments[r]) {
        const Glyphs* g = s.glyphs;
        if (!g) continue;
        // Raises each texture by its own ascent, so mixed sizes and faces stand on the same
        // baseline.
        float runTop = baseline + static_cast<float>(font_->Ascent(pixels, static_cast<TtfFontMetrics::Face>(s.face)));
        painter_.Copy(g->texture, static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(runTop)), g->width,
                      g->height, c);
        x += static_cast<float>(g->width);
      }
    }
    top -= lineHeight;
  }
}

void SdlTextDrawer::EndFrame() {
  ++frame_;
  for (auto it = cache_.begin(); it != cache_.end();) {
    // Text last used at frame 10 is kept at 100 and freed when the counter reaches 101.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
