#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Quillmere {

// A key and a value text: the properties of level-file events and the entries of the
// shipped data set.
struct KVPair {
  std::string key;
  std::string value;

  KVPair() = default;
  KVPair(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}

  template <class V> void Fields(V& v) {
    v("key", key);
    v("value", value);
  }

  // The value of the first pair with exactly this key; nothing when there is none.
  static std::optional<std::string> GetPropertyStringWithKey(const std::string& key, const std::vector<KVPair>& pairs) {
    for (const auto& p : pairs)
      if (p.key == key) return p.value;
    return std::nullopt;
  }
  static bool ContainsKey(const std::string& key, const std::vector<KVPair>& pairs) {
    return GetPropertyStringWithKey(key, pairs).has_value();
  }
};

}  // namespace Quillmere
