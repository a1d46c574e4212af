#pragma once
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/RecordJson.h"
#include "tools/LoggedMessages.h"
#include "tools/Report.h"

namespace Quillmere::tools {

// Walks a record's field list over its JSON and reports every key the list names that
// the JSON lacks, down through nested records and lists of records.
class KeyCheck {
 public:
  KeyCheck(const record_json::ordered_json& in, const std::string& label, std::string pointer, Report& report)
      : in_(in), label_(label), pointer_(std::move(pointer)), report_(report) {}

  template <class F>
  void operator()(const char* key, F& value) {
    auto it = in_.find(key);
    if (it == in_.end()) {
      report_.Error(label_, pointer_.empty() ? "/" : pointer_, std::string("missing key \"") + key + "\"");
      return;
    }
    Visit(*it, value, pointer_ + "/" + key, label_, report_);
  }
  template <class F>
  void operator()(const char* key, F& value, record_json::AtMost) {
    (*this)(key, value);
  }

  template <class F>
  static void Visit(const record_json::ordered_json& j, F& value, const std::string& at, const std::string& label,
                    Report& report) {
    if constexpr (record_json::Record<F>) {
      if (!j.is_object()) return;
      KeyCheck nested(j, label, at, report);
      value.Fields(nested);
    } else if constexpr (requires { typename F::value_type; } && !std::is_same_v<F, std::string>) {
      using E = typename F::value_type;
      if constexpr (record_json::Record<E>) {
        if (!j.is_array()) return;
        for (size_t i = 0; i < j.size(); ++i) {
          E element;
          Visit(j[i], element, at + "/" + std::to_string(i), label, report);
        }
      }
    }
  }

 private:
  const record_json::ordered_json& in_;
  const std::string& label_;
  std::string pointer_;
  Report& report_;
};

// Reads the shipped tables of one data folder with the game's record reader. What the
// reader rejects, and every missing key, becomes an error under "Data/<file>" with the
// JSON pointer. The table checks own one for a run.
class TableReader {
 public:
  TableReader(std::string dataDir, Report& report) : dataDir_(std::move(dataDir)), report_(report) {}

  // A {"Items":[...]} table; null (with an error) when the file is missing or malformed.
  template <class T>
  std::optional<std::vector<T>> List(const std::string& file) {
    std::optional<record_json::ordered_json> json = Json(file, true);
    if (!json) return std::nullopt;
    auto items = json->is_object() ? json->find("Items") : json->end();
    if (!json->is_object() || items == json->end() || !items->is_array()) {
      report_.Error(Label(file), "/Items", "missing or not an array");
      return std::nullopt;
    }
    std::vector<T> list;
    Decode(*items, list, file, "/Items");
    return list;
  }

  // A single record. An empty file is no record (null, no error) when `emptyAllowed`.
  template <class T>
  std::optional<T> Single(const std::string& file, bool emptyAllowed = false) {
    std::optional<record_json::ordered_json> json = Json(file, !emptyAllowed);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
      report_.Error(Label(file), "/", "not a JSON object");
      return std::nullopt;
    }
    T record;
    Decode(*json, record, file, "");
    return record;
  }

  // The JSON of a file; null when it is empty (an error unless allowed), missing or not JSON.
  std::optional<record_json::ordered_json> Json(const std::string& file, bool required);

  static std::string Label(const std::string& file) { return "Data/" + file; }
  Report& report() { return report_; }

 private:
  template <class T>
  void Decode(const record_json::ordered_json& j, T& value, const std::string& file, const std::string& at) {
    const std::string label = Label(file);
    {
      LoggedMessages logged;
      record_json::Reader reader(j, label);
      reader.Decode(j, value, at);
      logged.ReportAs(label, report_);
    }
    KeyCheck::Visit(j, value, at, label, report_);
  }

  std::string dataDir_;
  Report& report_;
};

}  // namespace Quillmere::tools
