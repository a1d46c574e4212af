/*
 * Merges one build step's assets into an index file that other steps also fill, and writes nothing
 * when either side lacks an assets list.
 */
#include "tools/PackageIndex.h"

#include "tools/FileUtil.h"

namespace Quillmere::tools {

bool MergePackageIndex(const std::string& path, const nlohmann::ordered_json& index) {
  using Json = nlohmann::ordered_json;
  if (!index.is_object() || !index.contains("assets") || !index["assets"].is_array()) return false;
  Json merged = Json::object();
  merged["assets"] = Json::array();
  if (std::optional<std::string> old = ReadFileBytes(path)) {
    Json there = Json::parse(*old, nullptr, false);
    if (there.is_discarded() || !there.is_object() || !there.contains("assets") || !there["assets"].is_array())
      return false;
    // A missing name or kind reads as null, so two entries that both lack it are equal in that
    // respect.
    auto same = [](const Json& a, const Json& b) { return a.value("name", Json()) == b.value("name", Json()) &&
                                                          a.value("kind", Json()) == b.value("kind", Json()); };
    for (const Json& kept : there["assets"]) {
      bool replaced = false;
      for (const Json& a : index["assets"]) replaced = replaced || (kept.is_object() && a.is_object() && same(kept, a));
      if (!replaced) merged["assets"].push_back(kept);
    }
  }
  // New assets go behind the kept ones, so a replaced asset moves to the end rather than keeping
  // its place.
  for (const Json& a : index["assets"]) merged["assets"].push_back(a);
  return WriteFileIfChanged(path, merged.dump(1) + "\n");
}

}  // namespace Quillmere::tools
