#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Quillmere::tools {

// What is wrong with a sound file, or nothing: it must decode in full, last from a
// hundredth of a second to ten minutes, and a WAV's data must fit inside the file.
std::optional<std::string> ClipFault(const std::string& path);

// What is wrong with the fonts for these characters, or nothing: the text loader must
// open each of them and lay out every character with one of them (the game draws a
// character with the first font that has it).
std::vector<std::string> FontFaults(const std::vector<std::string>& fontPaths, const std::u32string& characters);

}  // namespace Quillmere::tools
