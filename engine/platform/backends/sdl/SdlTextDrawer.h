#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/TextLayout.h"

struct SDL_Texture;

namespace engine {

class SdlPainter;
class TtfFontMetrics;

// Draws laid-out lines of text with the real font: each run, split where its characters
// change face, is rendered once as a white glyph texture per pixel size and tinted when
// drawn; textures not drawn for a while are freed. Without a font it draws nothing. Owned
// by the SdlRenderer.
class SdlTextDrawer {
 public:
  SdlTextDrawer(SdlPainter& painter, std::shared_ptr<TtfFontMetrics> font);
  ~SdlTextDrawer();
  SdlTextDrawer(const SdlTextDrawer&) = delete;
  SdlTextDrawer& operator=(const SdlTextDrawer&) = delete;

  struct Block {
    Rect rect;  // target pixels, y up; may have zero size (the text is placed around a point)
    TextAnchor alignment = TextAnchor::UpperLeft;
    float scale = 1;         // target pixels per layout unit
    bool truncate = false;   // leave out lines that do not fit the rect's height
    Vector2 offset;          // target pixels
    const Color* tint = nullptr;  // replaces every run's colour (outlines)
    float alpha = 1;              // multiplies every run's alpha
  };
  void Draw(const std::vector<TextLine>& lines, const Block& block);

  // Frees glyph textures that were not drawn in the last few frames.
  void EndFrame();
  const TtfFontMetrics* font() const { return font_.get(); }

 private:
  struct Glyphs {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    uint64_t lastUsed = 0;
  };
  // A piece of a run drawn with one face.
  struct Segment {
    std::string text;
    int face = 0;
    const Glyphs* glyphs = nullptr;
  };
  const Glyphs* Render(const std::string& text, int pixelSize, int face);
  std::vector<Segment> SegmentsOf(const std::string& text) const;

  SdlPainter& painter_;
  std::shared_ptr<TtfFontMetrics> font_;
  std::unordered_map<std::string, Glyphs> cache_;
  uint64_t frame_ = 0;
};

}  // namespace engine
