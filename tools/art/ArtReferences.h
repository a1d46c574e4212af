#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {
class AssetBundle;
}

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

  // Looks at the template the game copies an effect from (in the effects package, opened);
  // says what is wrong with it, or nothing.
  using EffectTemplateCheck = std::function<std::string(engine::AssetBundle& effects, const std::string& name)>;

  // With a template check, every named effect must also pass it.
  static std::vector<Missing> Check(const std::string& dataDir, const EffectTemplateCheck& effectTemplate = {});
};

}  // namespace art
