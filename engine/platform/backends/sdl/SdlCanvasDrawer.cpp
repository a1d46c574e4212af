/*
 * Walks a canvas's graphics in draw order, sets each one's clip and hands it to the method for its
 * type. Images and raw images become corner points, carried to the screen by their transform, plus
 * texture coordinates for the painter. Texts become a screen-space block for the text drawer.
 * Local y grows upwards while texture rows run downwards, so each image path flips v. points_ and
 * uvs_ are scratch buffers, refilled for each filled image.
 */
#include "engine/platform/backends/sdl/SdlCanvasDrawer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/backends/sdl/SdlPainter.h"
#include "engine/platform/backends/sdl/SdlTextDrawer.h"
#include "engine/platform/backends/sdl/SdlTextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
Vector2 ToScreen(const Transform& t, Vector2 local) { return t.TransformPoint(Vector3{local.x, local.y, 0}); }

// Where each local point falls in the sprite's atlas cell (or the whole texture).
Vector2 SpriteUv(const Sprite* s, const Rect& drawn, Vector2 local) {
  // A rect without width or height has nothing to divide by, so its fraction is 0.
  float fx = drawn.width != 0 ? (local.x - drawn.x) / drawn.width : 0;
  float fy = drawn.height != 0 ? (local.y - drawn.y) / drawn.height : 0;
  if (!s || !s->texture || s->texture->width <= 0 || s->texture->height <= 0) return {fx, 1 - fy};
  float w = static_cast<float>(s->texture->width), h = static_cast<float>(s->texture->height);
  // For a 32x32 cell at (64, 32) in a 128x128 texture, the centre of the drawn rect gives (80/128,
  // 48/128), that is (0.625, 0.375).
  return {(s->rect.x + fx * s->rect.width) / w, (s->rect.y + (1 - fy) * s->rect.height) / h};
}

// Border sizes for one axis of a nine-slice, shrunk together when the rect is too small.
void SliceBorders(float size, float& a, float& b) {
  a = std::max(a, 0.f);
  b = std::max(b, 0.f);
  if (a + b > size && a + b > 0) {
    // Borders of 20 and 40 in a size of 30 give k = 0.5 and become 10 and 20: they meet exactly,
    // keep their proportion and leave no middle.
    float k = std::max(size, 0.f) / (a + b);
    a *= k;
    b *= k;
  }
}
}  // namespace

void SdlCanvasDrawer::Draw(const Canvas& canvas) {
  for (Graphic* g : canvas.GraphicsInDrawOrder()) {
    Rect clip;
    bool clipped = g->GetClipRect(clip);
    // An empty clip hides the graphic completely, so its drawing is skipped.
    if (clipped && (clip.width <= 0 || clip.height <= 0)) continue;
    painter_.SetClip(clipped ? &clip : nullptr);
    if (auto* image = dynamic_cast<Image*>(g))
      DrawImage(*image, g->effectiveAlpha());
    else if (auto* raw = dynamic_cast<RawImage*>(g))
      DrawRawImage(*raw, g->effectiveAlpha());
    else if (auto* text = dynamic_cast<Text*>(g))
      DrawText(*text);
  }
  // The clip is renderer state; left set, the last mask would also cut whatever is drawn next.
  painter_.SetClip(nullptr);
}

void SdlCanvasDrawer::DrawImage(const Image& image, float alpha) {
  const Transform* t = image.transform();
  if (!t || alpha <= 0) return;
  const std::shared_ptr<Sprite>& sprite = image.sprite();
  // No sprite draws a plain rectangle of the colour; an unloaded one draws nothing.
  if (sprite && !IsUsable(sprite)) return;
  SDL_Texture* texture = sprite ? textures_.Get(sprite->texture) : nullptr;
  // A null texture means a plain fill only when there is no sprite. A sprite whose texture cannot
  // be had must not turn into a coloured box.
  if (sprite && !texture) return;
  Color color = image.color();
  // The passed alpha replaces the colour's own instead of multiplying it, so callers must pass the
  // final value.
  color.a = alpha;
  Rect r = image.drawRect();
  if (image.type() == Image::Type::Filled) {
    // Each point of the shape is mapped through the full draw rect, so a partial fill cuts the
    // picture off instead of squeezing it.
    std::vector<Vector2> shape = image.FilledShape();
    points_.clear();
    uvs_.clear();
    for (Vector2 p : shape) {
      points_.push_back(ToScreen(*t, p));
      uvs_.push_back(SpriteUv(sprite.get(), r, p));
    }
    painter_.Fan(texture, points_, uvs_, color);
    return;
  }
  float left = 0, bottom = 0, right = 0, top = 0;
  if (image.type() == Image::Type::Sliced && sprite) {
    left = sprite->border[0], bottom = sprite->border[1], right = sprite->border[2], top = sprite->border[3];
    SliceBorders(r.width, left, right);
    SliceBorders(r.height, bottom, top);
  }
  // Columns and rows of the slice grid in local units and in sprite pixels.
  float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
  // With borders of 20, a rect from 0 to 100 has its edges at 0, 20, 80 and 100. Without borders
  // the inner edges fall on the outer ones.
  float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
  float us[4], vs[4];
  const Sprite* s = sprite.get();
  // Without a sprite, a texture size of 1 and a unit cell avoid reading a null sprite and keep the
  // divisions below valid.
  float tw = s ? static_cast<float>(s->texture->width) : 1, th = s ? static_cast<float>(s->texture->height) : 1;
  Rect cell = s ? s->rect : Rect{0, 0, 1, 1};
  // These borders stay unshrunk, unlike the ones on screen. In a rect too small for them, a
  // 20-pixel corner is drawn smaller but whole, not cropped.
  float sl = s ? s->border[0] : 0, sb = s ? s->border[1] : 0, sr = s ? s->border[2] : 0, st = s ? s->border[3] : 0;
  float cellXs[4] = {cell.x, cell.x + sl, cell.x + cell.width - sr, cell.x + cell.width};
  // Rows run bottom to top; the texture's rows run top down.
  float cellYs[4] = {cell.y + cell.height, cell.y + cell.height - sb, cell.y + st, cell.y};
  for (int i = 0; i < 4; ++i) {
    us[i] = cellXs[i] / tw;
    vs[i] = cellYs[i] / th;
  }
  if (image.type() != Image::Type::Sliced) {
    // One quad: the outer columns and rows only.
    xs[1] = xs[3], ys[1] = ys[3], us[1] = us[3], vs[1] = vs[3];
    painter_.Grid(
        texture, 2, 2, [&](int i, int j) { return ToScreen(*t, {xs[i], ys[j]}); }, us, vs, color);
    return;
  }
  // A Sliced image without a sprite also comes here; its zero borders give the outer cells no
  // area, so only the middle one shows.
  painter_.Grid(
      texture, 4, 4, [&](int i, int j) { return ToScreen(*t, {xs[i], ys[j]}); }, us, vs, color);
}

void SdlCanvasDrawer::DrawRawImage(const RawImage& image, float alpha) {
  const Transform* t = image.transform();
  // Unlike an image without a sprite, a raw image without a texture draws nothing.
  SDL_Texture* texture = t && alpha > 0 ? textures_.Get(image.texture()) : nullptr;
  if (!texture) return;
  auto* rt = dynamic_cast<const RectTransform*>(t);
  Rect r = rt ? rt->rect() : Rect{};
  Rect uv = image.uvRect();
  float xs[2] = {r.xMin(), r.xMax()}, ys[2] = {r.yMin(), r.yMax()};
  // uvRect counts up from the bottom of the texture.
  float us[2] = {uv.xMin(), uv.xMax()}, vs[2] = {1 - uv.yMin(), 1 - uv.yMax()};
  Color color = image.color();
  color.a = alpha;
  painter_.Grid(
      texture, 2, 2, [&](int i, int j) { return ToScreen(*t, {xs[i], ys[j]}); }, us, vs, color);
}

void SdlCanvasDrawer::DrawText(const Text& text) {
  auto* rt = dynamic_cast<const RectTransform*>(text.transform());
  if (!rt || text.text().empty()) return;
  float groupAlpha = CanvasGroup::GroupAlpha(text.gameObject());
  if (groupAlpha <= 0) return;
  Rect local = rt->rect();
  // Two opposite corners define the text box. The minimum and absolute differences below keep its
  // size positive even when a negative scale swaps the corners.
  Vector2 a = ToScreen(*rt, {local.xMin(), local.yMin()}), b = ToScreen(*rt, {local.xMax(), local.yMax()});
  SdlTextDrawer::Block block;
  block.rect = {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  block.alignment = text.alignment();
  block.scale = std::fabs(rt->lossyScale().x);
  block.truncate = text.verticalOverflow() == Text::VerticalWrapMode::Truncate;
  std::vector<TextLine> lines = text.lines();
  if (auto* outline = text.gameObject()->GetComponent<Outline>(); outline && outline->enabled()) {
    Color tint = outline->effectColor();
    // The distance is in local units: 2 at a scale of 1.5 shifts the copies by 3 on screen.
    Vector2 d = outline->effectDistance() * block.scale;
    block.tint = &tint;
    block.alpha = groupAlpha;
    // Four tinted copies, one towards each diagonal, go down first so that the text itself covers
    // their middle.
    for (Vector2 offset : {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}}) {
      block.offset = offset;
      text_.Draw(lines, block);
    }
    // tint points to a variable that dies with this block, so it is cleared before the final draw,
    // which also must not be tinted or shifted.
    block.tint = nullptr;
    block.offset = {};
  }
  block.alpha = groupAlpha;
  text_.Draw(lines, block);
}

}  // namespace engine
