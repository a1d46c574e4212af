#pragma once
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace engine::ui_fields {

// Visits an enumeration field and puts an out-of-range value read from a file back to
// fallback, logging the component type and field.
template <class E>
void Enum(FieldVisitor& f, const char* owner, const char* name, E& value, int count, E fallback) {
  f(name, value);
  int v = static_cast<int>(value);
  if (v >= 0 && v < count) return;
  Log::Warning(std::string(owner) + ": field \"" + name + "\" has no value " + std::to_string(v) +
               "; using " + std::to_string(static_cast<int>(fallback)));
  value = fallback;
}

// Visits a float field and clamps what was read into [lo, hi], logging when it had to.
inline void Clamped(FieldVisitor& f, const char* owner, const char* name, float& value, float lo, float hi) {
  f(name, value);
  if (value >= lo && value <= hi) return;
  float fixed = value < lo || value != value ? lo : hi;
  Log::Warning(std::string(owner) + ": field \"" + name + "\" out of range; using " + std::to_string(fixed));
  value = fixed;
}

}  // namespace engine::ui_fields
