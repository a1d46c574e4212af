#pragma once
#include <string>
#include <vector>

#include "tools/art/PackageWriter.h"

namespace art {

// Draws the letter icons "character_a" to "character_z": a gold letter in the CJK font on
// a parchment tile. Uses SDL2_ttf for the one call; empty (and errors filled) without the font.
class LetterArt {
 public:
  static std::vector<SpriteArt> Letters(const std::string& fontPath, std::vector<std::string>& errors);
};

}  // namespace art
