#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace Quillmere::tools {

// Writes the index (package.json) of a package that several build steps fill: the assets
// of `index` replace those of the same name and kind in the file already there, and the
// others there are kept. False when the result can not be written or the file there is
// not an index.
bool MergePackageIndex(const std::string& path, const nlohmann::ordered_json& index);

}  // namespace Quillmere::tools
