#pragma once
#include <string>

namespace Quillmere {

// Settings fixed at build time, read from "BuildSettings.json" in the read-only data
// folder: the save cipher's key, the data version of the shipped data set and the
// force-recopy switch of start-up (off in a shipped build). The key is never logged.
struct BuildSettings {
  std::string cipherKey;
  float dataVersion = 0;
  bool alwaysPersistData = false;

  template <class V> void Fields(V& v) {
    v("cipherKey", cipherKey);
    v("dataVersion", dataVersion);
    v("alwaysPersistData", alwaysPersistData);
  }

  // Reads the file of the current engine's read-only folder; defaults (no key, version 0)
  // when it is missing or bad, which is logged.
  static BuildSettings Load();
};

}  // namespace Quillmere
