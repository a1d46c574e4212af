#pragma once
#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"

namespace engine {

// A parsed JSON file from a package (armature data among others); the module that
// uses it converts it to its own types.
class JsonAsset : public Asset {
 public:
  nlohmann::json data;
};

}  // namespace engine
