/*
 * Loads the build settings anew on each call, with no cache, and always returns a usable object by
 * value.
 */
#include "foundation/BuildSettings.h"

#include "engine/core/Engine.h"
#include "foundation/DataHandler.h"

namespace Quillmere {

BuildSettings BuildSettings::Load() {
  engine::Engine* e = engine::Engine::Current();
  std::string path = (e ? e->config().readOnlyDataPath : std::string()) + "/BuildSettings.json";
  std::shared_ptr<BuildSettings> loaded = DataHandler::LoadDataToSingleModelWithPath<BuildSettings>(path);
  if (!loaded) {
    engine::Log::Error(path + ": no build settings; saves cannot be encrypted");
    return {};
  }
  // The size counts bytes, not characters. A wrong length is only logged; the settings are still
  // returned with that key.
  if (loaded->cipherKey.size() != 32) engine::Log::Error(path + ": /cipherKey must be 32 bytes");
  return *loaded;
}

}  // namespace Quillmere
