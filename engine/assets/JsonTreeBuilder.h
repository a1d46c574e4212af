#pragma once
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::json_text {

// Builds the value of a JSON text from the reader's events, the same value the library's
// own tree parser gives (a repeated key keeps its first place and takes its last value),
// but each object and array is made once at its end with its final size. The library's
// parser grows an ordered object one member at a time, and its vector of const-keyed
// members copies every member, whole subtree and all, on each growth: a level file's
// large layers were copied several times over while being read.
template <class Json>
class TreeBuilder {
 public:
  using number_integer_t = typename Json::number_integer_t;
  using number_unsigned_t = typename Json::number_unsigned_t;
  using number_float_t = typename Json::number_float_t;
  using string_t = typename Json::string_t;
  using binary_t = typename Json::binary_t;

  bool null() { return Add(Json(nullptr)); }
  bool boolean(bool value) { return Add(Json(value)); }
  bool number_integer(number_integer_t value) { return Add(Json(value)); }
  bool number_unsigned(number_unsigned_t value) { return Add(Json(value)); }
  bool number_float(number_float_t value, const string_t&) { return Add(Json(value)); }
  bool string(string_t& value) { return Add(Json(std::move(value))); }
  bool binary(binary_t& value) { return Add(Json::binary(std::move(value))); }
  bool start_object(std::size_t) { return Open(true); }
  bool key(string_t& value) {
    frames_[depth_ - 1].keys.push_back(std::move(value));
    return true;
  }
  bool end_object() { return Add(CloseObject()); }
  bool start_array(std::size_t) { return Open(false); }
  bool end_array() {
    Json array(Json::value_t::array);
    array.template get_ref<typename Json::array_t&>() = std::move(frames_[--depth_].items);
    return Add(std::move(array));
  }
  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception&) {
    failed_ = true;
    return false;
  }

  // The value read, or a discarded one when the text was not valid JSON.
  Json Take() { return failed_ ? Json(Json::value_t::discarded) : std::move(root_); }

 private:
  // An object or array being read: its values so far and, for an object, their keys.
  struct Frame {
    bool object = false;
    std::vector<Json> items;
    std::vector<string_t> keys;
  };

  bool Open(bool object) {
    // Frames stay allocated when closed, so their key lists keep their room.
    if (depth_ == frames_.size()) frames_.emplace_back();
    Frame& frame = frames_[depth_++];
    frame.object = object;
    frame.items.clear();
    frame.keys.clear();
    return true;
  }

  bool Add(Json value) {
    if (depth_ == 0) root_ = std::move(value);
    else frames_[depth_ - 1].items.push_back(std::move(value));
    return true;
  }

  Json CloseObject() {
    Frame& frame = frames_[--depth_];
    using Object = typename Json::object_t;
    using Member = typename Object::iterator;
    Json result(Json::value_t::object);
    Object& object = result.template get_ref<Object&>();
    const std::size_t n = frame.items.size();
    // Reserved in full, an ordered object never moves its members while it is filled.
    if constexpr (requires { object.reserve(n); }) object.reserve(n);
    auto append = [&](std::size_t i) -> Member {
      if constexpr (requires { object.emplace_back(std::move(frame.keys[i]), std::move(frame.items[i])); }) {
        object.emplace_back(std::move(frame.keys[i]), std::move(frame.items[i]));
        return std::prev(object.end());
      } else {
        return object.emplace(std::move(frame.keys[i]), std::move(frame.items[i])).first;
      }
    };
    // Small objects look for a repeated key member by member.
    constexpr std::size_t kIndexFrom = 16;
    if (n <= kIndexFrom) {
      for (std::size_t i = 0; i < n; ++i) {
        const string_t& key = frame.keys[i];
        auto same = std::find_if(object.begin(), object.end(), [&](const auto& m) { return m.first == key; });
        if (same != object.end()) same->second = std::move(frame.items[i]);
        else append(i);
      }
      return result;
    }
    // Large objects with no key twice (the rule) are told by one sort of their keys.
    sortedKeys_.assign(frame.keys.begin(), frame.keys.end());
    std::sort(sortedKeys_.begin(), sortedKeys_.end());
    if (std::adjacent_find(sortedKeys_.begin(), sortedKeys_.end()) == sortedKeys_.end()) {
      for (std::size_t i = 0; i < n; ++i) append(i);
      return result;
    }
    std::unordered_map<std::string_view, Member> index;
    index.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
      auto same = index.find(frame.keys[i]);
      if (same != index.end()) {
        same->second->second = std::move(frame.items[i]);
        continue;
      }
      Member added = append(i);
      index.emplace(std::string_view(added->first), added);
    }
    return result;
  }

  std::vector<Frame> frames_;
  std::vector<std::string_view> sortedKeys_;
  std::size_t depth_ = 0;
  Json root_;
  bool failed_ = false;
};

}  // namespace engine::json_text
