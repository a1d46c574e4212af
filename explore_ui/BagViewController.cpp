#include "explore_ui/BagViewController.h"

namespace Quillmere {

void BagViewController::DestroyInstances() { TearDownScreen("bag/canvas", false); }

}  // namespace Quillmere
