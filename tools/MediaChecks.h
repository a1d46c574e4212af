#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Quillmere::tools {

// What is wrong with a sound file, or nothing: it must decode in full, last from a
// hundredth of a second to ten minutes, and a WAV's data must fit inside the file.
std::optional<std::string> ClipFault(const std::string& path);

// What is wrong with the font for these characters, or nothing: the text loader must
// open it and lay out every one of them.
std::vector<std::string> FontFaults(const std::string& fontPath, const std::u32string& characters);

}  // namespace Quillmere::tools
