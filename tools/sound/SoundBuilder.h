#pragma once
#include <string>
#include <vector>

namespace sound {

// Synthesises every built-in sound the game names (effects below "Audio/", the two music
// loops below "Audio/BGM/") into outDir/Resources/Audio/<name>.wav. False when a file
// could not be written; each failure is a line in errors.
bool BuildSounds(const std::string& outDir, std::vector<std::string>& errors);

// The resource paths BuildSounds writes, without extension ("Audio/UI/sfx_UI_click").
std::vector<std::string> SoundResourcePaths();

}  // namespace sound
