#pragma once
#include <string>
#include <vector>

namespace art {

// The CJK font of the Debian package: the painted sprites' letters, and the font the game ships.
inline const char* const kSystemFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Builds every art asset package into outDir/AssetBundle/ from the mapping
// contentDir/art/art.json (tile-sheet cells by sprite name) and what the tool paints
// itself. With a contact sheet path, also writes one PNG showing the tiles, icons and
// monsters. False when anything failed; each failure is a line in errors.
bool BuildArt(const std::string& contentDir, const std::string& outDir, std::vector<std::string>& errors,
              const std::string& contactSheet = "");

// The state effects the game names (its constants), each built with a "default" animation.
std::vector<std::string> GameEffectNames();

// The package names BuildArt writes, in the order it writes them.
std::vector<std::string> ArtPackageNames();

}  // namespace art
