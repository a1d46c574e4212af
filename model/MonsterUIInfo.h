#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Quillmere {

// On a monster-book picture template: where and how large the picture is shown.
class MonsterUIInfo : public engine::Component {
  ENGINE_COMPONENT(MonsterUIInfo)
 public:
  engine::Vector3 localPosition;
  engine::Vector3 localScale{1, 1, 1};

  void Reflect(engine::FieldVisitor& f) override {
    f("localPosition", localPosition);
    f("localScale", localScale);
  }
};

}  // namespace Quillmere
