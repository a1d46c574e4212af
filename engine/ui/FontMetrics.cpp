/*
 * Supplies glyph widths and line heights to text layout from one shared slot, falling back to a
 * static headless instance while that slot is empty.
 */
#include "engine/ui/FontMetrics.h"

namespace engine {

namespace {
std::shared_ptr<FontMetrics>& Installed() {
  static std::shared_ptr<FontMetrics> metrics;
  return metrics;
}
}  // namespace

float FontMetrics::Advance(char32_t codePoint, int size) const {
  return codePoint < 0x80 ? static_cast<float>(size) * 0.5f : static_cast<float>(size);
}

float FontMetrics::LineHeight(int size) const { return static_cast<float>(size); }

const FontMetrics& FontMetrics::Current() {
  static const FontMetrics headless;
  return Installed() ? *Installed() : headless;
}

// Passing null empties the slot, which brings the headless metrics back.
void FontMetrics::Install(std::shared_ptr<FontMetrics> metrics) { Installed() = std::move(metrics); }

}  // namespace engine
