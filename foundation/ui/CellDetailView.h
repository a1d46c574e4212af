#pragma once
#include <any>

#include "engine/core/Component.h"

namespace Quillmere {

// Base of the list cells a recycling list fills: shows one item of any type.
class CellDetailView : public engine::Component {
 public:
  virtual void SetUpCellDetailView(const std::any& data) = 0;
};

}  // namespace Quillmere
