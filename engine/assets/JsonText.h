#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonTreeBuilder.h"

namespace engine {

// The one way data files become JSON values. The text is first measured without
// recursion: arrays and objects nested deeper than kMaxJsonDepth are refused before any
// reader walks them, so a hostile file cannot overflow the stack. The shipped files
// nest a few dozen levels at most (a prefab costs about two a generation).
namespace json_text {

constexpr int kMaxJsonDepth = 256;

// The deepest nesting of arrays and objects in the text (brackets inside strings do
// not count); it stops counting once past limit.
int NestingDepth(std::string_view text, int limit = kMaxJsonDepth);

// The parsed value, or a discarded one with the reason in *error ("not valid JSON" or
// the nesting limit).
template <class Json>
Json Parse(std::string_view text, std::string* error = nullptr) {
  if (NestingDepth(text) > kMaxJsonDepth) {
    if (error) *error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return Json(Json::value_t::discarded);
  }
  TreeBuilder<Json> builder;
  Json::sax_parse(text, &builder);
  Json value = builder.Take();
  if (value.is_discarded() && error) *error = "not valid JSON";
  return value;
}

}  // namespace json_text
}  // namespace engine
