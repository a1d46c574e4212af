#pragma once
#include <string>
#include <vector>

namespace art {

// Checks a built data folder against what names its art: every sprite, effect and clip
// that the game's constants, the item tables (Data/GameItems, their spriteName) and the
// skill table (Content/skills.json: icons, effects, sounds) name must be there, loadable
// by the engine's package and clip loaders (an engine must be running). Stateless; called
// by the data tool's validation.
class ArtReferences {
 public:
  struct Missing {
    std::string file;   // the table or constant that names it, relative to the data folder
    std::string where;  // JSON pointer of the naming field, "/" for a constant
    std::string message;
  };

  static std::vector<Missing> Check(const std::string& dataDir);
};

}  // namespace art
