#pragma once
#include <memory>
#include <string>

namespace engine {

// How wide glyphs are and how tall a line is, for laying out UI text. The built-in
// metrics are the headless ones (ASCII half the font size wide, everything else the full
// size, lines one size tall); the desktop backend installs metrics of its real font.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual float Advance(char32_t codePoint, int size) const;
  virtual float LineHeight(int size) const;

  // The installed metrics, or the headless ones when none (or null) was installed.
  static const FontMetrics& Current();
  static void Install(std::shared_ptr<FontMetrics> metrics);
};

}  // namespace engine
