#pragma once
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace Quillmere {

// Saved records and read-only tables describe their fields once, in declaration order:
//
//   template <class V> void Fields(V& v) { v("isAutoPronounce", isAutoPronounce); ... }
//
// The same list writes a record (RecordToJson, keys in field order) and reads it back
// (RecordFromJson). Field kinds: bool, integers, float, double, text, enumerations (as
// integers), Vector2/Vector3 (as {"x","y"(,"z")}), nested records, raw JSON values
// (kept as they stand), and lists or fixed arrays of any of these.
namespace record_json {

using ordered_json = nlohmann::ordered_json;

class Writer;
class Reader;

template <class T>
concept Record = requires(T& t, Writer& w) { t.Fields(w); };

// The most entries a list field can hold in play; a reader keeps the first ones of a
// longer list and logs the rest as dropped. Fields name it as a third argument:
//   v("allLearnedSkillsRecord", allLearnedSkillsRecord, AtMost{kSkillCount});
struct AtMost {
  size_t entries;
};

// A float as the double that prints as the float's shortest text (0.1f is written 0.1).
inline double FloatForJson(float f) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, f);
  double d = 0;
  std::from_chars(buf, res.ptr, d);
  return d;
}

class Writer {
 public:
  ordered_json out = ordered_json::object();

  template <class F>
  void operator()(const char* key, const F& value) { out[key] = Encode(value); }
  template <class F>
  void operator()(const char* key, const F& value, AtMost) { out[key] = Encode(value); }

  template <class F>
  static ordered_json Encode(const F& value) {
    if constexpr (std::is_same_v<F, bool>) {
      return value;
    } else if constexpr (std::is_enum_v<F>) {
      return static_cast<int64_t>(value);
    } else if constexpr (std::is_integral_v<F>) {
      return static_cast<int64_t>(value);
    } else if constexpr (std::is_same_v<F, float>) {
      return FloatForJson(value);
    } else if constexpr (std::is_same_v<F, double>) {
      return value;
    } else if constexpr (std::is_same_v<F, std::string>) {
      return value;
    } else if constexpr (std::is_same_v<F, engine::Vector2>) {
      return ordered_json{{"x", FloatForJson(value.x)}, {"y", FloatForJson(value.y)}};
    } else if constexpr (std::is_same_v<F, engine::Vector3>) {
      return ordered_json{{"x", FloatForJson(value.x)}, {"y", FloatForJson(value.y)}, {"z", FloatForJson(value.z)}};
    } else if constexpr (std::is_same_v<F, ordered_json>) {
      return value;
    } else if constexpr (Record<F>) {
      Writer w;
      const_cast<F&>(value).Fields(w);
      return w.out;
    } else {
      ordered_json arr = ordered_json::array();
      for (const auto& e : value) arr.push_back(Encode(e));
      return arr;
    }
  }
};

// Reads fields by key; absent keys keep their defaults, keys naming no field are
// ignored, a value of the wrong kind is logged with the file and JSON pointer and
// leaves the default. errors counts what was logged; keysFound and keysRejected count
// this object's own keys that name a field, and those of them with any rejected value.
class Reader {
 public:
  Reader(const ordered_json& in, std::string file, std::string pointer = "")
      : in_(in), ownFile_(std::move(file)), file_(ownFile_), rootPointer_(std::move(pointer)), at_(&rootAt_) {
    rootAt_.prefix = &rootPointer_;
  }
  // It points into itself.
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  int errors = 0;
  int keysFound = 0;
  int keysRejected = 0;

  template <class F>
  void operator()(const char* key, F& value) {
    Field(key, value, std::numeric_limits<size_t>::max());
  }
  template <class F>
  void operator()(const char* key, F& value, AtMost most) {
    Field(key, value, most.entries);
  }

  template <class F>
  void Decode(const ordered_json& j, F& value, const std::string& at) {
    Where root;
    root.prefix = &at;
    DecodeAt(j, value, root);
  }

 private:
  // Where a value sits: a chain of keys and indices up to a pointer prefix. It is spelled
  // out only for a value that is logged, so reading sound files builds no pointer texts.
  struct Where {
    const Where* parent = nullptr;
    const std::string* prefix = nullptr;  // the root: the pointer text it stands for
    const char* key = nullptr;            // else a key, or an index when key is null
    size_t index = 0;

    std::string Text() const {
      if (prefix) return *prefix;
      std::string text = parent ? parent->Text() : std::string();
      text += '/';
      text += key ? std::string(key) : std::to_string(index);
      return text;
    }
    Where Key(const char* k) const { return {this, nullptr, k, 0}; }
    Where Index(size_t i) const { return {this, nullptr, nullptr, i}; }
  };

  // A reader of a nested object, sharing the file name and placed by its chain.
  Reader(const ordered_json& in, const std::string& file, const Where& at) : in_(in), file_(file), at_(&at) {}

  template <class F>
  void DecodeAt(const ordered_json& j, F& value, const Where& at) {
    if constexpr (std::is_same_v<F, bool>) {
      if (j.is_boolean()) value = j.get<bool>(); else Bad(at, "a boolean");
    } else if constexpr (std::is_enum_v<F> || std::is_integral_v<F>) {
      using I = std::conditional_t<std::is_enum_v<F>, std::underlying_type<F>, std::type_identity<F>>::type;
      if (!j.is_number()) return Bad(at, "an integer");
      // Floats in integer fields truncate; anything outside the field's range is rejected.
      double d = j.is_number_float() ? j.get<double>() : 0;
      int64_t v = j.is_number_float() ? 0 : j.get<int64_t>();
      if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        return Bad(at, "an integer in range");
      if (j.is_number_float()) {
        if (!(d > -9.2e18 && d < 9.2e18)) return Bad(at, "an integer in range");
        v = static_cast<int64_t>(d);
      }
      if (v < static_cast<int64_t>(std::numeric_limits<I>::lowest()) ||
          (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<I>::max())))
        return Bad(at, "an integer in range");
      value = static_cast<F>(static_cast<I>(v));
    } else if constexpr (std::is_floating_point_v<F>) {
      if (!j.is_number()) return Bad(at, "a number");
      double d = j.get<double>();
      if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<F>::max()))) return Bad(at, "a number in range");
      value = static_cast<F>(d);
    } else if constexpr (std::is_same_v<F, std::string>) {
      if (j.is_string()) value = j.get_ref<const std::string&>();
      else if (j.is_null()) value.clear();
      else Bad(at, "a text");
    } else if constexpr (std::is_same_v<F, engine::Vector2> || std::is_same_v<F, engine::Vector3>) {
      if (!j.is_object()) return Bad(at, "a position object");
      ReadAxis(j, "x", value.x, at);
      ReadAxis(j, "y", value.y, at);
      if constexpr (std::is_same_v<F, engine::Vector3>) ReadAxis(j, "z", value.z, at);
    } else if constexpr (std::is_same_v<F, ordered_json>) {
      value = j;
    } else if constexpr (Record<F>) {
      if (!j.is_object()) return Bad(at, "an object");
      Reader r(j, file_, at);
      value.Fields(r);
      errors += r.errors;
    } else if constexpr (requires { value.resize(0); }) {
      DecodeList(j, value, at, std::numeric_limits<size_t>::max());
    } else {
      if (!j.is_array()) return Bad(at, "an array");
      for (size_t i = 0; i < value.size() && i < j.size(); ++i) DecodeAt(j[i], value[i], at.Index(i));
      if (j.size() != value.size()) Bad(at, "an array of " + std::to_string(value.size()));
    }
  }

  template <class F>
  void Field(const char* key, F& value, size_t most) {
    if (!in_.is_object()) return;
    auto it = in_.find(key);
    if (it == in_.end()) return;
    ++keysFound;
    const int before = errors;
    const Where at = at_->Key(key);
    if constexpr (requires { value.resize(0); } && !std::is_same_v<F, std::string>)
      DecodeList(*it, value, at, most);
    else
      DecodeAt(*it, value, at);
    if (errors > before) ++keysRejected;
  }

  template <class F>
  void DecodeList(const ordered_json& j, F& value, const Where& at, size_t most) {
    if (!j.is_array()) return Bad(at, "an array");
    const size_t n = std::min(j.size(), most);
    if (j.size() > most)
      engine::Log::Warning(file_ + ": " + at.Text() + " holds " + std::to_string(j.size()) + " entries; only the first " +
                           std::to_string(most) + " are kept");
    value.clear();
    value.resize(n);
    for (size_t i = 0; i < n; ++i) DecodeAt(j[i], value[i], at.Index(i));
  }

  void ReadAxis(const ordered_json& j, const char* axis, float& v, const Where& at) {
    auto it = j.find(axis);
    if (it == j.end()) return;
    DecodeAt(*it, v, at.Key(axis));
  }
  void Bad(const Where& where, const std::string& expected) {
    ++errors;
    const std::string at = where.Text();
    engine::Log::Warning(file_ + ": " + (at.empty() ? "/" : at) + " is not " + expected);
  }

  const ordered_json& in_;
  std::string ownFile_;
  const std::string& file_;
  std::string rootPointer_;
  Where rootAt_;
  const Where* at_;
};

}  // namespace record_json

// The JSON of one record, keys in field order.
template <record_json::Record T>
record_json::ordered_json RecordToJson(const T& record) {
  return record_json::Writer::Encode(record);
}

// Fills a record from JSON; returns the number of fields that were rejected.
template <record_json::Record T>
int RecordFromJson(const record_json::ordered_json& json, T& record, const std::string& file) {
  record_json::Reader r(json, file);
  r.Decode(json, record, "");
  return r.errors;
}

// Fills a record from a JSON object; false when most of the object's keys that name a
// field held values of the wrong kind (a damaged file, not a record with a few bad values).
template <record_json::Record T>
bool RecordFromJsonMostlyRead(const record_json::ordered_json& json, T& record, const std::string& file) {
  record_json::Reader r(json, file);
  record.Fields(r);
  return r.keysRejected * 2 <= r.keysFound;
}

}  // namespace Quillmere
