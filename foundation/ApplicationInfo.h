#pragma once
#include <memory>

namespace Quillmere {

// The record of the data version installed in the writable folder ("ApplicationInfo.json").
struct ApplicationInfo {
  float currentVersion = 0;
  bool agreePrivacyStrategyOnIos = false;

  template <class V> void Fields(V& v) {
    v("currentVersion", currentVersion);
    v("agreePrivacyStrategyOnIos", agreePrivacyStrategyOnIos);
  }

  // The cached record, read from the writable folder on first use; null when the file is
  // missing or unreadable (and then not remembered: the next use reads again).
  static ApplicationInfo* Instance();
  // Replaces the cached record (start-up, after it made or saved one).
  static void SetInstance(std::shared_ptr<ApplicationInfo> info);
};

}  // namespace Quillmere
