#pragma once
#include <initializer_list>
#include <string>

namespace Quillmere {

// The pattern with its first "{0}" replaced by the value, as the game's texts are written.
inline std::string FormatText(std::string pattern, const std::string& value) {
  auto at = pattern.find("{0}");
  if (at != std::string::npos) pattern.replace(at, 3, value);
  return pattern;
}
inline std::string FormatText(std::string pattern, int value) { return FormatText(std::move(pattern), std::to_string(value)); }

// The pattern with "{0}", "{1}", ... replaced by the whole numbers in order.
inline std::string FormatText(std::string pattern, std::initializer_list<int> values) {
  int index = 0;
  for (int value : values) {
    const std::string key = "{" + std::to_string(index++) + "}";
    const std::string text = std::to_string(value);
    for (auto at = pattern.find(key); at != std::string::npos; at = pattern.find(key, at + text.size()))
      pattern.replace(at, key.size(), text);
  }
  return pattern;
}

}  // namespace Quillmere
