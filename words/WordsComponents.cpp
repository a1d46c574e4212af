#include "words/WordsComponents.h"

#include "words/FillAndCodeCell.h"
#include "words/KeyDoorOperatorView.h"
#include "words/KeyDoorParts.h"
#include "words/WordDetailHUD.h"
#include "words/WordHUD.h"

namespace Quillmere {

void RegisterWordsComponents(engine::ComponentRegistry& registry) {
  registry.Register<WordHUD>();
  registry.Register<FillAndCodeCell>();
  registry.Register<KeyDoorOperatorView>();
  registry.Register<KeyDoorCharacterButton>();
  registry.Register<KeyDoorCharacterFill>();
  registry.Register<ToolButton>();
  registry.Register<WordDetailHUD>();
}

}  // namespace Quillmere
