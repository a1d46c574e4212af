#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ZoomHUD.h"

struct DiaryModel;

namespace Quillmere {

// The diary page panel of "ExploreCanvas": a page in English and Chinese, closed by its
// button.
class DiaryView : public ZoomHUD {
  ENGINE_COMPONENT(DiaryView)

 public:
  engine::Handle<engine::Text> diaryTextEN;
  engine::Handle<engine::Text> diaryTextCH;
  CallBack quitCallBack;
  engine::Handle<engine::Button> closeButton;

  void Awake() override;
  void SetUpDiaryView(const DiaryModel& diaryModel, CallBack quitCallBack);
  // The callback runs at once, not after the zoom.
  void QuitDiaryView();

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
