/*
 * Switches the no-network hint on and off; without a hint object both calls do nothing.
 */
#include "shell/HomeView.h"

namespace Quillmere {

void HomeView::ShowNoAvalableNetHintHUD() {
  if (noNetHint) noNetHint->SetActive(true);
}

void HomeView::HideNoAvalableNetHintHUD() {
  if (noNetHint) noNetHint->SetActive(false);
}

}  // namespace Quillmere
