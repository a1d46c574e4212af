#include "tools/art/SkillEffectPainter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "tools/art/Painter.h"

namespace art {

namespace {

constexpr int kSize = 48;
constexpr float kCentre = kSize / 2.f;
constexpr float kPi = 3.14159265f;

Rgba Fade(uint32_t rgb, float a) { return Rgba::Hex(rgb, uint8_t(std::clamp(a, 0.f, 1.f) * 255)); }

// A round-ended stroke from (x0, y0) to (x1, y1), stamped in c.
void Stroke(Image& img, float x0, float y0, float x1, float y1, float width, Rgba c) {
  const int steps = std::max(1, int(std::hypot(x1 - x0, y1 - y0) * 2));
  for (int i = 0; i <= steps; ++i) {
    const float f = float(i) / steps;
    Painter::FilledCircle(img, x0 + (x1 - x0) * f, y0 + (y1 - y0) * f, width / 2, c);
  }
}

// Blends a whole layer at alpha a, so overlapping stamps share one opacity.
void DrawFaded(Image& img, const Image& layer, float a) {
  Image faded = layer;
  for (int y = 0; y < faded.height(); ++y)
    for (int x = 0; x < faded.width(); ++x) {
      Rgba p = faded.At(x, y);
      p.a = uint8_t(p.a * std::clamp(a, 0.f, 1.f));
      faded.Set(x, y, p);
    }
  img.Draw(faded, 0, 0);
}

// t runs through (0, 1) over the frames. Fixed per-particle offsets keep builds identical.
using Paint = std::function<void(Image&, float)>;

void Slash(Image& img, float t) {
  // Three cuts sweep down-left in turn, each a bright core in a pale blue edge.
  for (int k = 0; k < 3; ++k) {
    const float start = k * 0.18f, grow = std::clamp((t - start) / 0.45f, 0.f, 1.f);
    if (grow <= 0) continue;
    const float fade = 1.f - std::clamp((t - start - 0.45f) / 0.4f, 0.f, 1.f);
    const float off = (k - 1) * 9.f;
    Image layer(kSize, kSize);
    const float x0 = 40 + off, y0 = 6, x1 = x0 - 34 * grow, y1 = y0 + 34 * grow;
    Stroke(layer, x0, y0, x1, y1, 5, Rgba::Hex(0x90caf9));
    Stroke(layer, x0, y0, x1, y1, 2, Rgba::Hex(0xffffff));
    DrawFaded(img, layer, fade);
  }
}

void Soul(Image& img, float t) {
  // Pale blue wisps spiral in and gather into a glowing core.
  for (int p = 0; p < 6; ++p) {
    const float angle = p * kPi / 3 + t * kPi * 1.5f, radius = 20 * (1 - t) + 3;
    const float x = kCentre + std::cos(angle) * radius, y = kCentre + std::sin(angle) * radius;
    Painter::FilledCircle(img, x, y, 3.5f, Fade(0x80deea, 0.9f));
    Painter::FilledCircle(img, x, y, 1.5f, Fade(0xffffff, 0.9f));
  }
  Painter::FilledCircle(img, kCentre, kCentre, 3 + 8 * t, Fade(0x4fc3f7, 0.25f + 0.5f * t));
  Painter::FilledCircle(img, kCentre, kCentre, 1 + 4 * t, Fade(0xe1f5fe, 0.8f));
}

void Fire(Image& img, float t) {
  // A fireball bursts, then tongues of flame rise out of it.
  Painter::FilledCircle(img, kCentre, 28, 6 + 10 * t, Fade(0xff7043, 0.9f - 0.6f * t));
  Painter::FilledCircle(img, kCentre, 28, 3 + 6 * t, Fade(0xffca28, 0.95f - 0.5f * t));
  for (int p = 0; p < 8; ++p) {
    const float phase = float((p * 37) % 100) / 100.f, rise = std::fmod(t + phase, 1.f);
    const float x = 10 + float((p * 29) % 28), y = 38 - rise * 30;
    Painter::FilledCircle(img, x, y, 3.5f * (1 - rise) + 1, Fade(0xff5722, 1 - rise));
    Painter::FilledCircle(img, x, y, 1.5f * (1 - rise) + 0.5f, Fade(0xffeb3b, 1 - rise));
  }
}

void Blood(Image& img, float t) {
  // Drops spray outward from the wound and fall as they go.
  for (int p = 0; p < 10; ++p) {
    const float angle = p * kPi / 5 + 0.3f * (p % 3), speed = 12 + float((p * 7) % 9);
    const float x = kCentre + std::cos(angle) * speed * t, y = kCentre + std::sin(angle) * speed * t + 10 * t * t;
    Painter::FilledCircle(img, x, y, 4 - 2 * t, Fade(0xc62828, 1 - 0.5f * t));
  }
  Painter::FilledCircle(img, kCentre, kCentre, 9 * (1 - t) + 2, Fade(0xe53935, 0.9f * (1 - t) + 0.1f));
}

void Ice(Image& img, float t) {
  // Shards of ice shoot out in a star and glint white.
  const float grow = std::min(1.f, t * 1.6f), fade = 1 - 0.8f * std::clamp((t - 0.6f) / 0.4f, 0.f, 1.f);
  Image layer(kSize, kSize);
  for (int p = 0; p < 6; ++p) {
    const float angle = p * kPi / 3 + kPi / 6, length = (p % 2 ? 14 : 20) * grow;
    const float x = kCentre + std::cos(angle) * length, y = kCentre + std::sin(angle) * length;
    Stroke(layer, kCentre, kCentre, x, y, 4, Rgba::Hex(0x4fc3f7));
    Stroke(layer, kCentre, kCentre, x, y, 1.5f, Rgba::Hex(0xe1f5fe));
  }
  Painter::FilledCircle(layer, kCentre, kCentre, 4, Rgba::Hex(0xffffff));
  DrawFaded(img, layer, fade);
}

void Poison(Image& img, float t) {
  // Green bubbles swell, rise and pop over a sickly haze.
  Painter::FilledCircle(img, kCentre, 32, 14, Fade(0x558b2f, 0.35f * (1 - t)));
  for (int p = 0; p < 7; ++p) {
    const float phase = float((p * 53) % 100) / 100.f, rise = std::fmod(t + phase, 1.f);
    const float x = 10 + float((p * 31) % 28), y = 40 - rise * 28;
    Painter::Ring(img, x, y, 2 + 3 * rise, 1.5f, Fade(0x9ccc65, 1 - rise * 0.8f));
    Painter::FilledCircle(img, x - 1, y - 1, 1, Fade(0xf1f8e9, 1 - rise));
  }
}

void Rock(Image& img, float t) {
  // Stones drop onto the target and throw up a cloud of dust.
  for (int p = 0; p < 5; ++p) {
    const float delay = p * 0.1f, fall = std::clamp((t - delay) / 0.5f, 0.f, 1.f);
    const float x = 10 + float((p * 17) % 28), y = 2 + fall * 34;
    const float size = 3.5f + float(p % 3);
    Painter::FilledCircle(img, x, y, size, Rgba::Hex(0x6d4c41));
    Painter::FilledCircle(img, x - 1, y - 1, size * 0.5f, Rgba::Hex(0xa1887f));
  }
  if (t > 0.4f) {
    const float dust = (t - 0.4f) / 0.6f;
    Painter::FilledCircle(img, kCentre, 40, 6 + 14 * dust, Fade(0xbcaaa4, 0.6f * (1 - dust)));
  }
}

void Shadow(Image& img, float t) {
  // A dark void opens, a violet ring races outward and the void closes.
  Painter::FilledCircle(img, kCentre, kCentre, 14 * std::sin(t * kPi) + 2, Fade(0x1a1033, 0.85f));
  Painter::Ring(img, kCentre, kCentre, 4 + 18 * t, 3, Fade(0x7e57c2, 1.1f - t));
  for (int p = 0; p < 5; ++p) {
    const float angle = p * 2 * kPi / 5 - t * kPi, radius = 6 + 12 * t;
    Painter::FilledCircle(img, kCentre + std::cos(angle) * radius, kCentre + std::sin(angle) * radius, 2,
                          Fade(0xb39ddb, 1 - t));
  }
}

const std::map<std::string, Paint>& Painters() {
  static const std::map<std::string, Paint> painters = {
      {"skill_slash", Slash}, {"skill_soul", Soul},     {"skill_fire", Fire}, {"skill_blood", Blood},
      {"skill_ice", Ice},     {"skill_poison", Poison}, {"skill_rock", Rock}, {"skill_shadow", Shadow}};
  return painters;
}

}  // namespace

const std::vector<std::string>& SkillEffectPainter::Names() {
  static const std::vector<std::string> names = {"skill_slash", "skill_soul",   "skill_fire", "skill_blood",
                                                 "skill_ice",   "skill_poison", "skill_rock", "skill_shadow"};
  return names;
}

std::vector<SpriteArt> SkillEffectPainter::Frames(const std::string& effect, int frames) {
  auto it = Painters().find(effect);
  if (it == Painters().end() || frames <= 0) return {};
  std::vector<SpriteArt> out;
  for (int i = 0; i < frames; ++i) {
    Image img(kSize, kSize);
    it->second(img, (float(i) + 0.5f) / float(frames));
    out.push_back({effect + "_" + std::to_string(i), std::move(img)});
  }
  return out;
}

}  // namespace art
