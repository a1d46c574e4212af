#pragma once
#include <string>

namespace Quillmere {

// The pattern with its first "{0}" replaced by the value, as the game's texts are written.
inline std::string FormatText(std::string pattern, const std::string& value) {
  auto at = pattern.find("{0}");
  if (at != std::string::npos) pattern.replace(at, 3, value);
  return pattern;
}
inline std::string FormatText(std::string pattern, int value) { return FormatText(std::move(pattern), std::to_string(value)); }

}  // namespace Quillmere
