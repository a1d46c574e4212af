#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Item.h"

namespace Quillmere {

// The four icon frames by equipment quality and how the HUD's two item panels fill a
// panel from an item: frame, icon (hidden without a sprite), name and descriptions.
struct ItemFrames {
  std::shared_ptr<engine::Sprite> grayFrame;
  std::shared_ptr<engine::Sprite> blueFrame;
  std::shared_ptr<engine::Sprite> goldFrame;
  std::shared_ptr<engine::Sprite> purpleFrame;

  // The frame of an equipment's quality; gray for everything else.
  std::shared_ptr<engine::Sprite> FrameOf(const Item& item) const;
  // An equipment: description and attached description; a spell item: neither; any
  // other item: its description as the attached one, the description empty.
  static void FillDescriptions(const Item& item, engine::Text* description, engine::Text* attached);
  static void FillIcon(const Item& item, engine::Image* icon);

  void Reflect(engine::FieldVisitor& f) {
    f("grayFrame", grayFrame);
    f("blueFrame", blueFrame);
    f("goldFrame", goldFrame);
    f("purpleFrame", purpleFrame);
  }
};

}  // namespace Quillmere
