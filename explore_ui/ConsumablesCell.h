#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/CallBack.h"

namespace Quillmere {

class Item;

// One cell of the quick-use strip: an item's icon and count; a tap uses one of it.
// Owned by the strip's layout.
class ConsumablesCell : public engine::Component {
  ENGINE_COMPONENT(ConsumablesCell)

 public:
  engine::Handle<engine::Image> itemIcon;
  engine::Handle<engine::Text> itemCount;
  engine::Handle<engine::Button> consumablesButton;
  std::shared_ptr<Item> item;
  CallBack refreshCallBack;

  void Awake() override;
  void SetUpConsumablesCell(std::shared_ptr<Item> shown, CallBack refresh);
  void ClearConsumablesCell();
  void OnConsumablesClick();

  void Reflect(engine::FieldVisitor& f) override;
};

}  // namespace Quillmere
