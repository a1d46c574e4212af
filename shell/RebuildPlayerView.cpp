#include "shell/RebuildPlayerView.h"

namespace Quillmere {

// Until the view is built it is left at once, keeping the base properties as they are.
void RebuildPlayerView::SetUpRebuildPlayerView(CallBack quitCallBack) {
  if (quitCallBack) quitCallBack();
}

}  // namespace Quillmere
