#pragma once
#include <cstddef>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Helpers for reading data files: JSON pointers that name the faulty value in an
// error, the one error-line format, and number arrays.
namespace json_pointer {

// The pointer to a member or element below pointer ("" is the document).
std::string Child(const std::string& pointer, const std::string& key);
std::string Child(const std::string& pointer, size_t index);

// "file: /pointer: message"; the document itself shows as "/".
std::string Message(const std::string& file, const std::string& pointer, const std::string& message);

// A number that fits a float (finite after narrowing); false for anything else.
bool ReadFloat(const nlohmann::json& j, float& out);

// Reads numbers from [a, b, ...] (between required and most of them) or, when keys is
// given, from an object with those keys (the first required ones mandatory, no others).
// Returns false on any other shape; out keeps its values for absent optional numbers.
bool ReadNumbers(const nlohmann::json& j, const char* const* keys, size_t required, size_t most, float* out);

}  // namespace json_pointer
}  // namespace engine
