#include "engine/ui/Selectable.h"

namespace engine {

// A parent canvas group that is not interactable does not switch controls off yet.
bool Selectable::IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

}  // namespace engine
