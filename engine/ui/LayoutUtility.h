#pragma once

namespace engine {

class RectTransform;

// Reads the layout sizes of a rect along an axis (0 horizontal, 1 vertical) from what
// sits on its object: a LayoutElement's set values first, else a layout group, a Text or
// an Image with a sprite; 0 when nothing measures it.
class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform* rect, int axis);
  // Never below the min size.
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);
  // True when a LayoutElement asks its parent's group to leave the rect alone.
  static bool IgnoresLayout(const RectTransform* rect);
};

}  // namespace engine
