#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/CallBack.h"

namespace Quillmere {

class ConsumablesCell;

// The quick-use strip of the bottom bar: the player's consumables, then the special
// items, leaving out the bag-only ones, five to a page over two pages. The player's
// status plane binds it; the exploration canvas owns it.
class ConsumablesDisplay : public engine::Component {
  ENGINE_COMPONENT(ConsumablesDisplay)

 public:
  std::vector<engine::Handle<ConsumablesCell>> consCells;
  engine::Handle<engine::Image> changeConsumablesIcon;
  int consumablesDisplayIndex = 0;
  int consumablesDisplayCount = 5;
  CallBack refreshPlayerStatusPlane;
  // The page-flip button around the arrow.
  engine::Handle<engine::Button> changeConsumablesButton;

  void Awake() override;
  void InitConsumablesDisplay(CallBack refresh);
  void SetUpConsumablesButtons();
  void ClearConsumablesButtons();
  void ChangeConsumablesDisplayIndex();

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
