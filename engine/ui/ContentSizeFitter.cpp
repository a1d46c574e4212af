/*
 * Resizes the component's own rect along one axis to the minimum or preferred size that
 * LayoutUtility reports, and leaves an unconstrained axis alone.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFields.h"

namespace engine {

void ContentSizeFitter::SetLayout(int axis) {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  // Axis 0 is horizontal; any other value is taken as vertical.
  FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  if (!rt || mode == FitMode::Unconstrained) return;
  // Unconstrained has already returned, so whatever is not MinSize here means the preferred size.
  float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
  rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::Reflect(FieldVisitor& f) {
  ui_fields::Enum(f, "ContentSizeFitter", "horizontalFit", horizontalFit, 3, FitMode::Unconstrained);
  ui_fields::Enum(f, "ContentSizeFitter", "verticalFit", verticalFit, 3, FitMode::Unconstrained);
}

}  // namespace engine
