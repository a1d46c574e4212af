#pragma once
#include <string>

#include "foundation/WordType.h"

namespace Quillmere {

// The player's settings, saved unencrypted in "GameSettings.json".
struct GameSettings {
  bool isAutoPronounce = true;
  float systemVolume = 0.5f;
  WordType wordType = WordType::Simple;
  bool newPlayerGuideFinished = false;
  std::string installDateString;

  template <class V> void Fields(V& v) {
    v("isAutoPronounce", isAutoPronounce);
    v("systemVolume", systemVolume);
    v("wordType", wordType);
    v("newPlayerGuideFinished", newPlayerGuideFinished);
    v("installDateString", installDateString);
  }
};

}  // namespace Quillmere
