#include "engine/assets/JsonPointer.h"

#include <nlohmann/json.hpp>

namespace engine::json_pointer {

std::string Child(const std::string& pointer, const std::string& key) {
  std::string out = pointer + "/";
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

bool ReadNumbers(const nlohmann::json& j, const char* const* keys, size_t required, size_t most, float* out) {
  if (j.is_array()) {
    if (j.size() < required || j.size() > most) return false;
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) return false;
      out[i] = j[i].get<float>();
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
    if (!it->is_number()) return false;
    out[i] = it->get<float>();
    ++found;
  }
  return found == j.size();
}

}  // namespace engine::json_pointer
