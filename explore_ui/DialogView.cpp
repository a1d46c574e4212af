#include "explore_ui/DialogView.h"

namespace Quillmere {

// Until the dialogue is built it ends at once, paying no reward and keeping no chat record.
void DialogView::SetUpDialogView(const VyrNPC& npc, const VyrDialogGroup& dialogGroup, CallBack quitCallBack) {
  (void)npc;
  (void)dialogGroup;
  if (quitCallBack) quitCallBack();
}

}  // namespace Quillmere
