/*
 * Registers the component types used inside the word panels with the registry it is given; a new
 * part type here needs its own line.
 */
#include "words/WordsComponents.h"

#include "words/FillAndCodeCell.h"
#include "words/KeyDoorParts.h"
#include "words/QuizResultView.h"

namespace Quillmere {

void RegisterWordsComponents(engine::ComponentRegistry& registry) {
  registry.Register<FillAndCodeCell>();
  registry.Register<KeyDoorCharacterButton>();
  registry.Register<KeyDoorCharacterFill>();
  registry.Register<ToolButton>();
  registry.Register<QuizResultView>();
}

}  // namespace Quillmere
