/*
 * Builds the pointers that locate a value in a data file, joins them into log lines, and reads
 * checked floats into arrays the caller provides.
 */
#include "engine/assets/JsonPointer.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine::json_pointer {

std::string Child(const std::string& pointer, const std::string& key) {
  std::string out = pointer + "/";
  // One pass over the original key keeps the "~" of a written "~1" from being escaped again:
  // "a/b~" becomes "a~1b~0".
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

std::string Child(const std::string& pointer, size_t index) { return pointer + "/" + std::to_string(index); }

std::string Message(const std::string& file, const std::string& pointer, const std::string& message) {
  return file + ": " + (pointer.empty() ? "/" : pointer) + ": " + message;
}

bool ReadFloat(const nlohmann::json& j, float& out) {
  if (!j.is_number()) return false;
  double v = j.get<double>();
  // The range is tested before the cast, because converting a double outside float's range is
  // undefined; 1e39 is refused.
  if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) return false;
  out = static_cast<float>(v);
  return true;
}

// The caller's array needs room for most floats, and a false return may leave it partly
// overwritten.
bool ReadNumbers(const nlohmann::json& j, const char* const* keys, size_t required, size_t most, float* out) {
  if (j.is_array()) {
    if (j.size() < required || j.size() > most) return false;
    for (size_t i = 0; i < j.size(); ++i) {
      if (!ReadFloat(j[i], out[i])) return false;
    }
    return true;
  }
  if (!keys || !j.is_object()) return false;
  size_t found = 0;
  for (size_t i = 0; i < most; ++i) {
    auto it = j.find(keys[i]);
    if (it == j.end()) {
      if (i < required) return false;
      continue;
    }
    if (!ReadFloat(*it, out[i])) return false;
    ++found;
  }
  // A larger object holds a key outside the list: with keys x and y, {"x":1,"y":2,"q":3} finds 2
  // of 3 and fails.
  return found == j.size();
}

}  // namespace engine::json_pointer
