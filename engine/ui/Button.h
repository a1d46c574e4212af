#pragma once
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A control that calls its onClick listeners when clicked while interactable.
class Button : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(Button)

 public:
  UIEvent<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
