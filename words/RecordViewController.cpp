/*
 * Leaves the whole teardown of the canvas to one TearDownScreen call.
 */
#include "words/RecordViewController.h"

namespace Quillmere {

void RecordViewController::DestroyInstances() { TearDownScreen("record/canvas", false); }

}  // namespace Quillmere
