#pragma once
#include <string>

#include "engine/core/Log.h"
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

  // A word list outside the three becomes Simple and a volume outside 0 to 1 is clamped,
  // each logged with the file.
  void Repair(const std::string& file, const std::string& pointer) {
    const int type = static_cast<int>(wordType);
    if (type < 0 || type > 2) {
      engine::Log::Warning(file + ": " + pointer + "/wordType " + std::to_string(type) + " names no word list; Simple used");
      wordType = WordType::Simple;
    }
    if (!(systemVolume >= 0.f && systemVolume <= 1.f)) {
      const float clamped = systemVolume > 1.f ? 1.f : 0.f;
      engine::Log::Warning(file + ": " + pointer + "/systemVolume " + std::to_string(systemVolume) + " is outside 0 to 1; " +
                           std::to_string(clamped) + " used");
      systemVolume = clamped;
    }
  }
};

}  // namespace Quillmere
