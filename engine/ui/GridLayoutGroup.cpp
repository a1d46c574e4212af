/*
 * Derives column and row counts from the constraint, the child count and the rect's width, reports
 * the size they need and places the children in them. In flexible mode the height depends on the
 * current width, so the horizontal pass has to finish before the vertical one.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFields.h"

namespace engine {

namespace {
// a / b rounded up, for a >= 0; never overflows, whatever b is.
int CeilDiv(int a, int b) { return b > 0 ? a / b + (a % b != 0 ? 1 : 0) : 0; }

// Cells of size cell with spacing that fit in space; at least 1.
int CellsThatFit(float space, float cell, float gap) {
  // A step of zero or less sets no limit and must not be divided by; INT_MAX says so, and callers
  // cope by capping it or by rounding up to one row.
  if (cell + gap <= 0) return INT_MAX;
  // The last cell needs no gap, so one gap is added to the space: 320 wide with cells of 100 and
  // gaps of 10 gives 330 / 110 = 3. The 0.001 keeps float rounding from losing a cell that fits
  // exactly.
  return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
}
}  // namespace

void GridLayoutGroup::CellCounts(int childCount, int& columns, int& rows) const {
  // The field is public and may hold less than 1; the divisors below must be positive.
  int count = std::max(constraintCount, 1);
  if (constraint == Constraint::FixedColumnCount) {
    columns = count;
    rows = CeilDiv(childCount, columns);
  } else if (constraint == Constraint::FixedRowCount) {
    rows = count;
    columns = CeilDiv(childCount, rows);
  } else {
    columns = CellsThatFit(rectSize(0) - padding.horizontal(), cellSize.x, spacing.x);
    rows = CeilDiv(childCount, std::min(columns, std::max(childCount, 1)));
  }
  columns = std::clamp(columns, 1, std::max(childCount, 1));
  // Both counts shrink to what is really occupied, so that alignment works on the visible block: 4
  // children with 3 fixed rows need 2 columns, which fill 2 rows, not 3.
  rows = std::clamp(rows, 1, std::max(CeilDiv(childCount, columns), 1));
}

void GridLayoutGroup::CalculateLayoutInput(int axis, float& min, float& preferred, float& flexible) const {
  int n = static_cast<int>(rectChildren().size());
  int count = std::max(constraintCount, 1);
  flexible = 0;
  if (axis == 0) {
    // A flexible grid can shrink to one column but prefers a near-square shape: 10 children give
    // ceil(3.16) = 4 columns.
    int minColumns = 1, prefColumns;
    if (constraint == Constraint::FixedColumnCount)
      minColumns = prefColumns = count;
    else if (constraint == Constraint::FixedRowCount)
      minColumns = prefColumns = CeilDiv(n, count);
    else
      prefColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    auto width = [&](int cols) {
      return padding.horizontal() + (cellSize.x + spacing.x) * static_cast<float>(cols) - spacing.x;
    };
    min = width(minColumns);
    // An empty flexible grid has prefColumns 0, so the max keeps preferred from falling below min.
    preferred = std::max(min, width(prefColumns));
    return;
  }
  int rows;
  if (constraint == Constraint::FixedColumnCount)
    rows = CeilDiv(n, count);
  else if (constraint == Constraint::FixedRowCount)
    rows = count;
  else
    rows = CeilDiv(n, CellsThatFit(rectSize(0) - padding.horizontal(), cellSize.x, spacing.x));
  min = preferred = padding.vertical() + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
}

void GridLayoutGroup::SetLayout(int axis) {
  auto children = rectChildren();
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  int columns, rows;
  CellCounts(n, columns, rows);
  float cell = axis == 0 ? cellSize.x : cellSize.y;
  float gap = axis == 0 ? spacing.x : spacing.y;
  int cells = axis == 0 ? columns : rows;
  float start = GetStartOffset(axis, static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap);
  for (int i = 0; i < n; ++i) {
    // Row-major order: with 3 columns, child 4 lands in column 1 of row 1.
    int index = axis == 0 ? i % columns : i / columns;
    SetChildAlongAxis(children[static_cast<size_t>(i)], axis, start + (cell + gap) * static_cast<float>(index), cell);
  }
}

void GridLayoutGroup::Reflect(FieldVisitor& f) {
  LayoutGroup::Reflect(f);
  f("cellSize", cellSize);
  f("spacing", spacing);
  ui_fields::Enum(f, "GridLayoutGroup", "constraint", constraint, 3, Constraint::Flexible);
  f("constraintCount", constraintCount);
  // Checked after the visit, so a bad value left in the field is raised to 1.
  if (constraintCount < 1) {
    Log::Warning("GridLayoutGroup: field \"constraintCount\" must be at least 1; using 1");
    constraintCount = 1;
  }
}

}  // namespace engine
