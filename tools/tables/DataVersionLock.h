#pragma once
#include <optional>
#include <string>

#include "tools/Report.h"

namespace Quillmere::tools {

// The committed "content/data-version.lock": the content hash of the data set's sources
// and the data version they were released with. Any change of the sources must come with
// a data version at least 0.002 above the locked one, so that installed games copy the
// new data set; `quillmere_data lock <content>` records the new pair.
struct DataVersionLock {
  static constexpr int kStepInThousandths = 2;

  std::string hash;
  float dataVersion = 0;

  static std::string LockPath(const std::string& contentDir);
  // Hash over the relative paths and bytes of every file of the source folders, in sorted order.
  static std::string HashSources(const std::string& contentDir);
  // Null when there is no lock; an unreadable lock is an error.
  static std::optional<DataVersionLock> Read(const std::string& contentDir, Report& report);

  // Errors when the sources differ from the lock and the build settings' data version is
  // not raised by at least the step. A content folder without the floor
  // table (a partial data set) needs no lock.
  static void Check(const std::string& contentDir, Report& report);
  // Records the present hash and data version; refuses (with the same error) when the
  // sources changed without the version being raised. True when the lock was written.
  static bool Write(const std::string& contentDir, Report& report);
};

}  // namespace Quillmere::tools
