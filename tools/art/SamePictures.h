#pragma once
#include <string>
#include <vector>

#include "tools/art/ArtReferences.h"

namespace art {

// Finds sprites of different names in one art package whose pixels are byte for byte the
// same: a picture drawn for one thing and shown again for another. Sprites that one tile
// set of the package lists together are left alone (a layout repeats its cells on purpose).
// Stateless; called by the data tool's validation.
std::vector<ArtReferences::Missing> SamePictures(const std::string& dataDir);

}  // namespace art
