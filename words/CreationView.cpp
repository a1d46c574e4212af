#include "words/CreationView.h"

namespace Quillmere {

void CreationView::InitCharacterFragmentsHUD(CallBack spellCallBack) { spellCallBack_ = std::move(spellCallBack); }

}  // namespace Quillmere
