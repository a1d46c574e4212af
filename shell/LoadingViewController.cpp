/*
 * Hands the loading screen's teardown to TearDownScreen, with true to disable the canvas too.
 */
#include "shell/LoadingViewController.h"

namespace Quillmere {

void LoadingViewController::DestroyInstances() { TearDownScreen("loading/canvas", true); }

}  // namespace Quillmere
