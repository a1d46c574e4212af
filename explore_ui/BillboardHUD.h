#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ZoomHUD.h"

namespace Quillmere {

class Billboard;

// The signpost panel of "ExploreCanvas": a proverb (left-aligned) or a poem (centred) in
// English and Chinese, closed by its button.
class BillboardHUD : public ZoomHUD {
  ENGINE_COMPONENT(BillboardHUD)

 public:
  engine::Handle<engine::Text> SAPEN;
  engine::Handle<engine::Text> SAPCH;
  CallBack quitCallBack;
  engine::Handle<engine::Button> closeButton;

  void Awake() override;
  void SetUpBillboard(const Billboard& bb, CallBack quitCallBack);
  // The callback runs at once, not after the zoom.
  void QuitBillboard();

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
