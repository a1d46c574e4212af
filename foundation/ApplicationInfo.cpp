/*
 * Keeps one lazily loaded record behind a function-local static, which exists by the time anything
 * asks for it, whatever the start-up order of other statics.
 */
#include "foundation/ApplicationInfo.h"

#include "foundation/CommonData.h"
#include "foundation/DataHandler.h"
#include "foundation/StaticReset.h"

namespace Quillmere {

namespace {
std::shared_ptr<ApplicationInfo>& Cached() {
  static std::shared_ptr<ApplicationInfo> cached;
  return cached;
}
const bool kResetRegistered = (RegisterStaticReset([] { Cached().reset(); }), true);
}  // namespace

ApplicationInfo* ApplicationInfo::Instance() {
  if (!Cached()) Cached() = DataHandler::LoadDataToSingleModelWithPath<ApplicationInfo>(CommonData::applicationInfoFilePath());
  // The raw pointer does not own the record; SetInstance or a static reset can end its life, so
  // fetch it anew instead of storing it.
  return Cached().get();
}

void ApplicationInfo::SetInstance(std::shared_ptr<ApplicationInfo> info) { Cached() = std::move(info); }

}  // namespace Quillmere
