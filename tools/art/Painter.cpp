/*
 * Draws interface pictures, mini-map icons, view masks, key icons and marker frames from plain
 * shapes computed in code. The public shape methods test the pixels of a box and blend the hits
 * into an image with hard edges; the builders layer these shapes, later ones over earlier ones,
 * and most wrap the results as named sprites. Arrows and the exploration masks set their pixels
 * directly instead. No state changes between calls.
 */
#include "tools/art/Painter.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

const Rgba kParchment = Rgba::Hex(0xefe2c4), kFrameBrown = Rgba::Hex(0x4a3423), kInk = Rgba::Hex(0x2b1d12);
const Rgba kNight = Rgba::Hex(0x141a33), kNightLight = Rgba::Hex(0x1f2a4d), kGold = Rgba::Hex(0xf2b632);
const Rgba kRight = Rgba::Hex(0x4caf50), kWrong = Rgba::Hex(0xe53935), kMana = Rgba::Hex(0x4fc3f7);
const Rgba kWhite = Rgba::Hex(0xffffff), kBlue = Rgba::Hex(0x2979ff);

// Scales the alpha the colour already has; the clamp keeps the result within a byte. An alpha of
// 255 at 0.35 becomes 89.
Rgba WithAlpha(Rgba c, float a) { return {c.r, c.g, c.b, uint8_t(std::clamp(a, 0.f, 1.f) * c.a)}; }

SpriteArt Nine(std::string name, Image img, int border) {
  SpriteArt s{std::move(name), std::move(img)};
  s.border = {border, border, border, border};
  return s;
}

// A frame: outer colour, then the inner fill inset by width.
Image Frame(int size, int radius, int width, Rgba outer, Rgba inner) {
  Image img(size, size);
  Painter::RoundedRect(img, {0, 0, size, size}, radius, outer);
  // The corner radius shrinks by the same width, which keeps the rim even round the corners: size
  // 48, radius 8, width 5 gives an inner square of 38 with radius 3.
  Painter::RoundedRect(img, {width, width, size - 2 * width, size - 2 * width}, std::max(radius - width, 0), inner);
  return img;
}

Image Arrow(int size, Rgba c, int dir) {  // 0 up, 1 down, 2 left, 3 right
  Image img(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Pixel centres on a scale of -0.5 to 0.5; along grows towards the tip and v grows downward,
      // hence the minus for up. At size 32 the tip of an up arrow is row 4: along is 0.359, so
      // across must stay under 0.041, which leaves columns 15 and 16.
      float u = (x + 0.5f) / size - 0.5f, v = (y + 0.5f) / size - 0.5f;
      float along = 0, across = 0;
      if (dir == 0) along = -v, across = u;
      if (dir == 1) along = v, across = u;
      if (dir == 2) along = -u, across = v;
      if (dir == 3) along = u, across = v;
      // A triangle head and a stem.
      bool head = along > -0.05f && along < 0.4f && std::fabs(across) < (0.4f - along) * 1.0f;
      bool stem = along <= -0.05f && along > -0.4f && std::fabs(across) < 0.12f;
      if (head || stem) img.Set(x, y, c);
    }
  return img;
}

Image Bar(int w, int h, Rgba c) {
  Image img(w, h);
  Painter::RoundedRect(img, {0, 0, w, h}, h / 2, c);
  img.FillRect({h / 2, 2, w - h, h / 3}, WithAlpha(kWhite, 0.35f));
  return img;
}

}  // namespace

void Painter::FilledCircle(Image& img, float cx, float cy, float r, Rgba c) {
  // The box is a pixel wider than the circle and is not clipped to the image here. A radius under
  // 0.7 about whole coordinates paints nothing, as the nearest pixel centres lie 0.71 away.
  for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y)
    for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x) {
      float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      if (d <= r) img.Blend(x, y, c);
    }
}

void Painter::Ring(Image& img, float cx, float cy, float r, float width, Rgba c) {
  for (int y = int(cy - r - 1); y <= int(cy + r + 1); ++y)
    for (int x = int(cx - r - 1); x <= int(cx + r + 1); ++x) {
      float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      // r is the outer edge and width counts inwards, so a width of r or more gives a full disc.
      if (d <= r && d >= r - width) img.Blend(x, y, c);
    }
}

void Painter::RoundedRect(Image& img, Rect r, int radius, Rgba c) {
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) {
      // Distance past the straight part of the side, zero between the corners. With x 0, width 48
      // and radius 8, columns 0 and 47 both give 7; at row 0 that makes 49 + 49, over 64, so the
      // corner pixel stays unpainted.
      int dx = std::max({r.x + radius - x - 1, x - (r.x + r.w - radius), 0});
      int dy = std::max({r.y + radius - y - 1, y - (r.y + r.h - radius), 0});
      if (dx * dx + dy * dy <= radius * radius) img.Blend(x, y, c);
    }
}

std::vector<SpriteArt> Painter::UiSprites() {
  std::vector<SpriteArt> out;
  const std::pair<const char*, uint32_t> qualities[] = {
      {"gray", 0x9e9e9e}, {"blue", 0x2979ff}, {"gold", 0xf2b632}, {"purple", 0xab47bc}};
  for (auto& [name, rgb] : qualities)
    out.push_back(Nine(std::string("frame_") + name, Frame(48, 8, 5, Rgba::Hex(rgb), WithAlpha(kNight, 0.85f)), 12));
  out.push_back(Nine("panel_parchment", Frame(64, 12, 6, kFrameBrown, kParchment), 20));
  out.push_back(Nine("panel_night", Frame(64, 12, 4, kNightLight, kNight), 16));
  out.push_back(Nine("button_gold", Frame(48, 14, 4, kFrameBrown, kGold), 16));
  out.push_back(Nine("button_blue", Frame(48, 14, 4, kNight, kBlue), 16));
  out.push_back(Nine("button_gray", Frame(48, 14, 4, kFrameBrown, Rgba::Hex(0x9e9e9e)), 16));
  out.push_back(Nine("button_close", Frame(48, 24, 4, kFrameBrown, kWrong), 0));
  out.push_back(Nine("bar_background", Bar(64, 16, WithAlpha(kInk, 0.8f)), 8));
  out.push_back(Nine("bar_health", Bar(64, 16, kWrong), 8));
  out.push_back(Nine("bar_mana", Bar(64, 16, kMana), 8));
  out.push_back(Nine("bar_experience", Bar(64, 16, kGold), 8));
  out.push_back(Nine("bar_escape", Bar(64, 16, kRight), 8));
  out.push_back(Nine("mask_square", Frame(32, 6, 0, kWhite, kWhite), 8));
  Image circle(64, 64);
  FilledCircle(circle, 32, 32, 32, kWhite);
  out.push_back({"mask_circle", circle});
  out.push_back(Nine("veil", Image(8, 8, kWhite), 2));
  out.push_back(Nine("toast_background", Frame(48, 16, 0, WithAlpha(kInk, 0.85f), WithAlpha(kInk, 0.85f)), 18));
  const char* arrows[] = {"arrow_up", "arrow_down", "arrow_left", "arrow_right"};
  // The order of the names must match the direction codes of Arrow.
  for (int d = 0; d < 4; ++d) out.push_back({arrows[d], Arrow(32, kGold, d)});
  Image tick(32, 32), cross(32, 32);
  // Overlapping stamps form the strokes. The tick's short arm runs from (4, 16) to (12.25, 24.25),
  // close to where the long arm starts before it climbs to (29.05, 4.85).
  for (int i = 0; i < 32; ++i) {
    FilledCircle(cross, 4 + i * 0.75f, 4 + i * 0.75f, 3, kWrong);
    FilledCircle(cross, 28 - i * 0.75f, 4 + i * 0.75f, 3, kWrong);
    if (i < 12) FilledCircle(tick, 4 + i * 0.75f, 16 + i * 0.75f, 3, kRight);
    FilledCircle(tick, 12 + i * 0.55f, 25 - i * 0.65f, 3, kRight);
  }
  out.push_back({"mark_right", tick});
  out.push_back({"mark_wrong", cross});
  return out;
}

std::vector<SpriteArt> Painter::MiniMapIcons() {
  std::vector<SpriteArt> out;
  // 8 pixels at 8 pixels per unit make each icon one world unit wide.
  auto square = [&](const char* name, Rgba c) { out.push_back({name, Image(8, 8, c), 0.5f, 0.5f, {0, 0, 0, 0}, 8}); };
  square("minimap_wall", Rgba::Hex(0x8d7b68));
  square("minimap_mask", Rgba::Hex(0x000000));
  square("minimap_door", Rgba::Hex(0xa0522d));
  square("minimap_keydoor", kGold);
  auto dot = [&](const char* name, Rgba c) {
    Image img(8, 8);
    FilledCircle(img, 4, 4, 3.6f, c);
    out.push_back({name, img, 0.5f, 0.5f, {0, 0, 0, 0}, 8});
  };
  dot("minimap_player", kWhite);
  dot("minimap_savepoint", kGold);
  dot("minimap_npc", kMana);
  dot("minimap_item", kRight);
  out.push_back({"minimap_exit", Arrow(8, kRight, 0), 0.5f, 0.5f, {0, 0, 0, 0}, 8});
  out.push_back({"minimap_return_exit", Arrow(8, kMana, 1), 0.5f, 0.5f, {0, 0, 0, 0}, 8});
  return out;
}

std::vector<SpriteArt> Painter::ExploreMasks() {
  std::vector<SpriteArt> out;
  for (auto [name, hole] : {std::pair{"explore_mask_dark", 24.f}, std::pair{"explore_mask_light", 48.f}}) {
    Image img(256, 256);
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x) {
        float d = std::hypot(x + 0.5f - 128, y + 0.5f - 128);
        // Clear up to the hole radius, then a ramp of 16 pixels up to 0.92. For the hole of 24,
        // distance 32 gives 0.46 and an alpha of 117; from 40 on it stays at 234.
        float a = std::clamp((d - hole) / 16.f, 0.f, 1.f) * 0.92f;
        img.Set(x, y, {0, 0, 0, uint8_t(a * 255)});
      }
    out.push_back({name, img, 0.5f, 0.5f, {0, 0, 0, 0}, 8});
  }
  return out;
}

Image Painter::Icon(const std::string& name) {
  if (name != "key" && name != "master_key") return {};
  // Lying on a slant: the bow at the top left, the bit at the bottom right.
  Image img(32, 32);
  const Rgba dark = Rgba::Hex(0x404040), mid = Rgba::Hex(0xa0a0a0), light = Rgba::Hex(0xf0f0f0);
  // The whole dark shaft is stamped before the grey one; in a single loop each dark stamp would
  // cover grey laid just before it.
  for (int i = 0; i <= 40; ++i) {
    const float f = i / 40.f, x = 12 + 15 * f, y = 12 + 15 * f;
    FilledCircle(img, x, y, 2.6f, dark);
  }
  for (int i = 0; i <= 40; ++i) {
    const float f = i / 40.f, x = 12 + 15 * f, y = 12 + 15 * f;
    FilledCircle(img, x, y, 1.6f, mid);
  }
  for (auto [dx, dy] : {std::pair{20.f, 25.f}, std::pair{24.f, 29.f}}) {
    FilledCircle(img, dx + 2.5f, dy - 3.5f, 2.2f, dark);
    FilledCircle(img, dx + 2.5f, dy - 3.5f, 1.3f, mid);
  }
  // The rings share an outer radius of 6.5; the narrower grey one leaves dark showing on the inner
  // rim, from 2 to 3.7 pixels, and the light one is shifted up left as a highlight.
  Ring(img, 9, 9, 6.5f, 4.5f, dark);
  Ring(img, 9, 9, 6.5f, 2.8f, mid);
  Ring(img, 8.4f, 8.4f, 6.5f, 0.9f, light);
  if (name == "master_key") {
    FilledCircle(img, 9, 9, 2.6f, dark);
    FilledCircle(img, 9, 9, 1.8f, light);
  }
  return img;
}

std::vector<SpriteArt> Painter::WalkTints(int frames) {
  std::vector<SpriteArt> out;
  for (int i = 0; i < frames; ++i) {
    // Stays below 1: with 4 frames the ring radius is 6, 8, 10 and 12. A frame count of zero or
    // less gives no sprites.
    float t = float(i) / frames;
    Image able(32, 32), disable(32, 32);
    Ring(able, 16, 16, 6 + 8 * t, 2.5f, WithAlpha(kRight, 1 - 0.6f * t));
    FilledCircle(able, 16, 16, 2.5f, kRight);
    for (int k = 0; k < 20; ++k) {
      float s = 6 + k * 0.5f * (0.6f + 0.4f * t);
      FilledCircle(disable, 16 - 5 + s - 6, 16 - 5 + s - 6, 1.6f, WithAlpha(kWrong, 1 - 0.5f * t));
      FilledCircle(disable, 16 + 5 - s + 6, 16 - 5 + s - 6, 1.6f, WithAlpha(kWrong, 1 - 0.5f * t));
    }
    out.push_back({"walk_tint_able_" + std::to_string(i), able});
    out.push_back({"walk_tint_disable_" + std::to_string(i), disable});
  }
  return out;
}

}  // namespace art
