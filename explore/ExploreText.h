#pragma once
#include <string>

#include "engine/core/Math.h"
#include "model/MyTowards.h"

namespace Quillmere {

// One queued floating text over an agent's status display: the text with its rich-text
// tags, the side a hurt text jumps to, its anchor in the text container and its place in
// its queue (0 is the head).
struct ExploreText {
  std::string text;
  MyTowards towards = MyTowards::Left;
  engine::Vector3 basePosition{};
  int indexInList = 0;

  ExploreText() = default;
  ExploreText(std::string t, MyTowards side, engine::Vector3 base) : text(std::move(t)), towards(side), basePosition(base) {}
};

}  // namespace Quillmere
