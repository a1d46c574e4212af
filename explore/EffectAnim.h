#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Quillmere {

// One pooled effect animation, found by its effect name. Its playing behaviour comes
// with the floating texts and effects of exploration.
class EffectAnim : public engine::Component {
  ENGINE_COMPONENT(EffectAnim)

 public:
  std::string effectName;

  void Reflect(engine::FieldVisitor& f) override { f("effectName", effectName); }
};

}  // namespace Quillmere
