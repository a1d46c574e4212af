/*
 * Hands the play records screen's teardown to TearDownScreen, with true to disable the canvas too.
 */
#include "shell/PlayRecordViewController.h"

namespace Quillmere {

void PlayRecordViewController::DestroyInstances() { TearDownScreen("playrecord/canvas", true); }

}  // namespace Quillmere
