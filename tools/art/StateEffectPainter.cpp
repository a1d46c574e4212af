/*
 * Paints animation frames for status effects on 48-pixel squares: drifting dots, an emblem that
 * grows to full size and, for some effects, a ring or an arrow. Frames strips the prefix and
 * direction ending from the effect name, looks the rest up in a table of emblems and colours, then
 * paints each frame from its time t. The emblem functions share one signature, so the table can
 * hold them as pointers; they build their shapes from small fill and stroke helpers and Painter's
 * circles and rings.
 */
#include "tools/art/StateEffectPainter.h"

#include <algorithm>
#include <cmath>

#include "tools/art/Painter.h"

namespace art {

namespace {

constexpr int kSize = 48;
constexpr float kPi = 3.14159265f;

Rgba Fade(Rgba c, float a) {
  c.a = uint8_t(std::clamp(a, 0.f, 1.f) * c.a);
  return c;
}

void Stroke(Image& img, float x0, float y0, float x1, float y1, float width, Rgba c) {
  // About two stamps per pixel of length leave no gaps; the minimum of one step avoids dividing by
  // zero for a zero-length stroke.
  const int steps = std::max(1, int(std::hypot(x1 - x0, y1 - y0) * 2));
  for (int i = 0; i <= steps; ++i) {
    const float f = float(i) / steps;
    Painter::FilledCircle(img, x0 + (x1 - x0) * f, y0 + (y1 - y0) * f, width / 2, c);
  }
}

// Fills the pixels for which inside(x, y) holds, sampled at pixel centres.
template <class Inside>
void Fill(Image& img, Rgba c, Inside inside) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (inside(x + 0.5f, y + 0.5f)) img.Blend(x, y, c);
}

void Polygon(Image& img, const std::vector<std::pair<float, float>>& p, Rgba c) {
  Fill(img, c, [&](float x, float y) {
    bool in = false;
    // Even-odd rule: in flips at each edge crossed to one side of the point, so concave shapes and
    // either winding work. The first test skips horizontal edges, which keeps the division from
    // hitting zero.
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
      if ((p[i].second > y) != (p[j].second > y) &&
          x < (p[j].first - p[i].first) * (y - p[i].second) / (p[j].second - p[i].second) + p[i].first)
        in = !in;
    return in;
  });
}

// Emblems drawn about (cx, cy), about 16 pixels across.
void Heart(Image& img, float cx, float cy, Rgba c) {
  Painter::FilledCircle(img, cx - 4, cy - 2, 4.5f, c);
  Painter::FilledCircle(img, cx + 4, cy - 2, 4.5f, c);
  Polygon(img, {{cx - 8.3f, cy}, {cx + 8.3f, cy}, {cx, cy + 9}}, c);
}
void Cross(Image& img, float cx, float cy, Rgba c) {
  // Odd sizes centre the bars on the pixel of cx and cy: 5 wide from -2 to +2, 17 high from -8 to
  // +8.
  img.FillRect({int(cx) - 2, int(cy) - 8, 5, 17}, c);
  img.FillRect({int(cx) - 8, int(cy) - 2, 17, 5}, c);
}
void Drop(Image& img, float cx, float cy, Rgba c) {
  Painter::FilledCircle(img, cx, cy + 3, 5.5f, c);
  Polygon(img, {{cx - 5.2f, cy + 1.5f}, {cx + 5.2f, cy + 1.5f}, {cx, cy - 9}}, c);
}
void Shield(Image& img, float cx, float cy, Rgba c) {
  Polygon(img, {{cx - 7, cy - 8}, {cx + 7, cy - 8}, {cx + 7, cy + 1}, {cx, cy + 9}, {cx - 7, cy + 1}}, c);
  Stroke(img, cx, cy - 6, cx, cy + 6, 1.5f, Fade(Rgba::Hex(0xffffff), 0.6f));
}
void Sword(Image& img, float cx, float cy, Rgba c) {
  Stroke(img, cx - 6, cy + 6, cx + 7, cy - 7, 3, c);
  Stroke(img, cx - 7, cy + 1, cx - 1, cy + 7, 2.5f, c);
  Stroke(img, cx - 6, cy + 6, cx - 9, cy + 9, 2.5f, c);
}
void Star(Image& img, float cx, float cy, Rgba c) {
  std::vector<std::pair<float, float>> p;
  for (int k = 0; k < 10; ++k) {
    // Radii alternate between 9 and 3.8 in steps of 36 degrees; the start at -90 degrees puts the
    // first point at the top.
    const float r = k % 2 ? 3.8f : 9.f, a = -kPi / 2 + k * kPi / 5;
    p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  Polygon(img, p, c);
}
void Bubble(Image& img, float cx, float cy, Rgba c) {
  Painter::Ring(img, cx, cy, 7.5f, 2.5f, c);
  Painter::FilledCircle(img, cx - 2.5f, cy - 2.5f, 1.8f, c);
}
void Wing(Image& img, float cx, float cy, Rgba c) {
  for (int k = 0; k < 3; ++k) Stroke(img, cx - 8 + k * 2, cy - 6 + k * 5, cx + 8, cy - 9 + k * 4, 2.5f, c);
}
void Crosshair(Image& img, float cx, float cy, Rgba c) {
  Painter::Ring(img, cx, cy, 6.5f, 2, c);
  Stroke(img, cx, cy - 9, cx, cy - 3, 2, c);
  Stroke(img, cx, cy + 3, cx, cy + 9, 2, c);
  Stroke(img, cx - 9, cy, cx - 3, cy, 2, c);
  Stroke(img, cx + 3, cy, cx + 9, cy, 2, c);
}
void Book(Image& img, float cx, float cy, Rgba c) {
  Polygon(img, {{cx - 9, cy - 6}, {cx - 1, cy - 4}, {cx - 1, cy + 7}, {cx - 9, cy + 5}}, c);
  Polygon(img, {{cx + 9, cy - 6}, {cx + 1, cy - 4}, {cx + 1, cy + 7}, {cx + 9, cy + 5}}, c);
}
void Bolt(Image& img, float cx, float cy, Rgba c) {
  Polygon(img, {{cx + 2, cy - 10}, {cx - 6, cy + 1}, {cx - 1, cy + 1}, {cx - 3, cy + 10}, {cx + 6, cy - 2},
                {cx + 1, cy - 2}}, c);
}
void Flake(Image& img, float cx, float cy, Rgba c) {
  for (int k = 0; k < 3; ++k) {
    // Strokes through the centre at 0, 60 and 120 degrees give six arms.
    const float a = k * kPi / 3;
    Stroke(img, cx - 9 * std::cos(a), cy - 9 * std::sin(a), cx + 9 * std::cos(a), cy + 9 * std::sin(a), 2, c);
  }
}
void Flame(Image& img, float cx, float cy, Rgba c) {
  Painter::FilledCircle(img, cx, cy + 3, 6, c);
  Polygon(img, {{cx - 6, cy + 2}, {cx + 6, cy + 2}, {cx + 2, cy - 10}, {cx, cy - 4}, {cx - 3, cy - 8}}, c);
}
void Skull(Image& img, float cx, float cy, Rgba c) {
  Painter::FilledCircle(img, cx, cy - 1, 7, c);
  img.FillRect({int(cx) - 4, int(cy) + 4, 9, 5}, c);
  Painter::FilledCircle(img, cx - 3, cy - 1, 2, Rgba::Hex(0x1b2410));
  Painter::FilledCircle(img, cx + 3, cy - 1, 2, Rgba::Hex(0x1b2410));
}
void Eye(Image& img, float cx, float cy, Rgba c) {
  Fill(img, c, [&](float x, float y) {
    // Scaled so the ellipse, 9 by 5 in half-axes, becomes a unit circle; the pupil within 2.5 is
    // left unpainted.
    const float dx = (x - cx) / 9, dy = (y - cy) / 5;
    return dx * dx + dy * dy <= 1 && !(std::hypot(x - cx, y - cy) < 2.5f);
  });
}

using Emblem = void (*)(Image&, float, float, Rgba);

struct Style {
  const char* key;  // the effect name without "state_" and without "_up"/"_down"
  Emblem emblem;
  uint32_t colour;
};

// The key is what remains after Frames has stripped the name; a key not listed here gives no
// frames.
const Style kStyles[] = {
    {"health_heal", Cross, 0x4caf50},  {"magic_heal", Drop, 0x4fc3f7},   {"level_up", Star, 0xf2b632},
    {"stealth", Eye, 0xb0bec5},        {"poisoned", Skull, 0x8bc34a},    {"burned", Flame, 0xff7043},
    {"frozen", Flake, 0x81d4fa},       {"paralyzed", Bolt, 0xffee58},    {"health_add", Heart, 0xef5350},
    {"armor", Shield, 0xb0bec5},       {"skill_point", Book, 0xce93d8},  {"attack", Sword, 0xff8a65},
    {"magic_attack", Star, 0x64b5f6},  {"resist", Bubble, 0x4dd0e1},     {"dodge", Wing, 0xa5d6a7},
    {"crit", Crosshair, 0xffd54f},
};

}  // namespace

std::vector<SpriteArt> StateEffectPainter::Frames(const std::string& effect, int frames) {
  std::string key = effect.rfind("state_", 0) == 0 ? effect.substr(6) : effect;
  // "level_up" is exempt because its ending is part of the key: stripped it would be "level",
  // which has no style. "state_attack_down" becomes "attack" with down set.
  const bool up = key.size() > 3 && key.compare(key.size() - 3, 3, "_up") == 0 && key != "level_up";
  const bool down = key.size() > 5 && key.compare(key.size() - 5, 5, "_down") == 0;
  if (up) key.resize(key.size() - 3);
  if (down) key.resize(key.size() - 5);
  const Style* style = nullptr;
  for (const Style& s : kStyles)
    if (key == s.key) style = &s;
  if (!style) return {};
  // A cut shows the property's emblem in dusk violet; the level-up's star gets a ring.
  const Rgba colour = down ? Rgba::Hex(0x9575cd) : Rgba::Hex(style->colour);
  const bool rises = !down;
  std::vector<SpriteArt> out;
  for (int i = 0; i < frames; ++i) {
    // Midpoints of equal time slices: 4 frames give 0.125, 0.375, 0.625 and 0.875.
    const float t = (i + 0.5f) / frames;
    Image img(kSize, kSize);
    if (key == "level_up" || key == "skill_point") Painter::Ring(img, 24, 24, 8 + 14 * t, 2.5f, Fade(colour, 1.1f - t));
    for (int p = 0; p < 7; ++p) {
      // Fixed scatter per particle: same frames every build.
      const float px = 6 + float((p * 13) % 36), phase = float((p * 53) % 100) / 100.f;
      // The wrap sends a dot back to its start: phase 0.53 at t 0.625 gives 0.155, so a rising dot
      // is at y 36.7.
      const float travel = std::fmod(t + phase, 1.f);
      const float py = rises ? 42 - travel * 34 : 6 + travel * 34;
      Painter::FilledCircle(img, px, py, 1.8f, Fade(colour, 1.f - travel * 0.7f));
    }
    // The emblem swells in and settles; an arrow beside it tells a raise from a cut.
    const float grow = std::min(1.f, 0.6f + t);
    Image emblem(kSize, kSize);
    style->emblem(emblem, 20, 24, colour);
    Image scaled(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        // Works back from each target pixel to its source about the fixed point (20, 24), so the
        // scaling leaves no holes. At t 0.125 grow is 0.725 and x 30 reads column 34; near the
        // edges the source falls outside, hence Contains.
        const int sx = int(20 + (x + 0.5f - 20) / grow), sy = int(24 + (y + 0.5f - 24) / grow);
        if (emblem.Contains(sx, sy)) scaled.Set(x, y, emblem.At(sx, sy));
      }
    img.Draw(scaled, 0, 0);
    if (up || down || key == "level_up" || key == "health_heal" || key == "magic_heal") {
      const float ax = 36, ay = rises ? 30 - 14 * t : 14 + 14 * t;
      const float dir = rises ? -1 : 1;
      // dir is -1 for up because y grows downward. A rising arrow at ay 28 has its shaft from 34
      // to 22, the head's base at 23 and the tip at 17.
      Stroke(img, ax, ay - 6 * dir, ax, ay + 6 * dir, 2.5f, colour);
      Polygon(img, {{ax - 5, ay + 5 * dir}, {ax + 5, ay + 5 * dir}, {ax, ay + 11 * dir}}, colour);
    }
    // Named after the effect as passed in, prefix and ending included.
    out.push_back({effect + "_" + std::to_string(i), img});
  }
  return out;
}

}  // namespace art
