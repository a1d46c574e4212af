#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "explore_ui/ItemFrames.h"

namespace Quillmere {

class Item;

// The toast of an obtained item on "ExploreCanvas": it slides in from off screen, stands
// a while of game time and slides back. A new item restarts it from its resting place.
class SimpleItemDetail : public engine::Component {
  ENGINE_COMPONENT(SimpleItemDetail)

 public:
  engine::Handle<engine::Text> itemName;
  engine::Handle<engine::Text> itemDescription;
  engine::Handle<engine::Text> attachedDescription;
  engine::Handle<engine::Image> itemIcon;
  engine::Handle<engine::Image> itemIconBackground;
  engine::Handle<engine::Text> priceText;
  ItemFrames frames;
  float flyDuration = 0.3f;
  float stayDuration = 1.5f;
  engine::Vector3 itemDetailMoveStart;
  int itemDetailMoveEndX = 0;
  engine::RoutineHandle simpleItemDetailRoutine;

  void SetupSimpleItemDetail(const Item& item);
  void ClearItemDetail();
  void ShowSimpleItemDetail();

  void Reflect(engine::FieldVisitor& f) override;

 private:
  engine::Routine SlideInAndOut();
};

}  // namespace Quillmere
