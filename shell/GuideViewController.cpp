/*
 * Hands the guide screen's teardown to TearDownScreen, with true to disable the canvas too.
 */
#include "shell/GuideViewController.h"

namespace Quillmere {

void GuideViewController::DestroyInstances() { TearDownScreen("guide/canvas", true); }

}  // namespace Quillmere
