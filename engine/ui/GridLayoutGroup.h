#pragma once
#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays children out in equal cells, row by row from the upper left. The column count is
// fixed, follows from a fixed row count, or (flexible) is as many cells as fit the width.
class GridLayoutGroup : public LayoutGroup {
  ENGINE_COMPONENT(GridLayoutGroup)

 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize{100, 100};
  Vector2 spacing{};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void CalculateLayoutInput(int axis, float& min, float& preferred, float& flexible) const override;
  void SetLayout(int axis) override;
  void Reflect(FieldVisitor& f) override;

 private:
  // Columns and rows the children occupy with the current rect.
  void CellCounts(int childCount, int& columns, int& rows) const;
};

}  // namespace engine
