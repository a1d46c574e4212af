#pragma once
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

// The contents of a text file shipped in a package, as bytes (UTF-8 for text).
class TextAsset : public Asset {
 public:
  std::string text;
};

}  // namespace engine
