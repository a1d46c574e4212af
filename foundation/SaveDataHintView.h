#pragma once
#include "engine/routine/Routine.h"
#include "foundation/ZoomHUD.h"

namespace Quillmere {

// The saving pop-up of the exploration screen: zooms in, lets the caller save, stands
// half a second of real time and zooms out. Owned by the exploration HUD's canvas.
class SaveDataHintView : public ZoomHUD {
  ENGINE_COMPONENT(SaveDataHintView)

 public:
  CallBack zoomInCallBack;
  CallBack zoomOutCallBack;

  void SetUpSaveDataHintView(CallBack zoomInCallBack, CallBack zoomOutCallBack);
  void SaveExploreData();
  engine::Routine LatelyQuitSaveDataHintView();
  void QuitSaveDataHintView();
};

}  // namespace Quillmere
