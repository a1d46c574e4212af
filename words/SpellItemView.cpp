#include "words/SpellItemView.h"

namespace Quillmere {

// Until the pop-up is built nothing is spelled, so nothing is made.
void SpellItemView::SetUpSpellView(SpellItem* spellItem, CallBack createSuccessCallBack) {
  (void)spellItem;
  (void)createSuccessCallBack;
}

}  // namespace Quillmere
