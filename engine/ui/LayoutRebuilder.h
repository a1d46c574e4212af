#pragma once
#include "engine/core/TypeFilter.h"

namespace engine {

class Canvas;
class RectTransform;
class Scene;

// Applies layout groups and content size fitters: once per frame for every active root
// canvas (after placing it over the screen), just before rendering, and on demand for
// game code that needs sizes at once. Widths are settled for the whole subtree before
// heights, so wrapped text measures against its final width.
class LayoutRebuilder {
 public:
  // Lays out the subtree of the outermost layout-group ancestor chain above rect.
  static void ForceRebuildLayoutImmediate(RectTransform* rect);
  // The per-frame pass the engine (which owns this rebuilder) runs before rendering.
  void RebuildCanvases(Scene& scene);

 private:
  TypeFilter<Canvas> canvases_;
};

}  // namespace engine
