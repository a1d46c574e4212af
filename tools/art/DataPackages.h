#pragma once
#include <memory>
#include <string>

namespace engine {
class AssetBundle;
}

namespace art {

// Opens a package of a built data folder for a check, in the running engine: a package
// the engine holds already is reused, any other is loaded after the packages the manifest
// says it needs, so its prefabs resolve their references and nothing is loaded twice.
// Null when the package is missing (the engine logs why).
std::shared_ptr<engine::AssetBundle> OpenDataPackage(const std::string& dataDir, const std::string& package);

}  // namespace art
