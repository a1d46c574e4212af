#include "words/WordDetailHUD.h"

namespace Quillmere {

void WordDetailHUD::SetUpWordDetailHUD(const std::vector<VyrWord>& wordRecords, CallBack quitCallBack) {
  (void)wordRecords;
  if (quitCallBack) quitCallBack();
}

}  // namespace Quillmere
