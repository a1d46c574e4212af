/*
 * Hands the share screen's teardown to TearDownScreen, with false to skip disabling the canvas.
 */
#include "shell/ShareViewController.h"

namespace Quillmere {

void ShareViewController::DestroyInstances() { TearDownScreen("share/canvas", false); }

}  // namespace Quillmere
