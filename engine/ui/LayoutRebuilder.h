#pragma once
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class GameObject;
class RectTransform;
class Scene;

// Applies layout groups and content size fitters, just before rendering, to what changed
// since the last frame; and on demand for game code that needs sizes at once. Widths are
// settled for the whole subtree before heights, so wrapped text measures against its
// final width. Owned by the engine.
//
// Changes are marked where they happen: children added, removed, reordered, switched on
// or off; rect sizes; texts and sprites; layout components, elements and graphics switched
// on or off; a child moved inside a layout group. Each mark names the outermost object of
// the chain of layout groups above the change, and that object's subtree is laid out
// again. Changing a field of a layout group, fitter or element at run time is not seen:
// call MarkLayoutForRebuild after it.
class LayoutRebuilder {
 public:
  // Lays out the subtree of the outermost layout-group ancestor chain above rect.
  static void ForceRebuildLayoutImmediate(RectTransform* rect);
  // Has the layout around rect (the groups it takes part in, and those below it) redone
  // before the next render.
  static void MarkLayoutForRebuild(RectTransform* rect);

  // The marks the engine makes, on the current engine's rebuilder. Each is silent
  // without an engine or while a layout pass itself moves things.
  // The layout of go's own components and of the groups it is laid out by.
  static void MarkObject(GameObject* go);
  // That, and every layout component below go (its rect changed size).
  static void MarkSubtree(GameObject* go);
  // The group go is laid out by (go moved in its parent).
  static void MarkPlacement(GameObject* go);

  // The per-frame pass the engine runs before rendering: places root canvases over the
  // screen and lays out what was marked.
  void RebuildCanvases(Scene& scene);

 private:
  static LayoutRebuilder* Current();
  void Mark(GameObject* go);

  std::vector<HandleBase> dirty_;
  bool rebuilding_ = false;
};

}  // namespace engine
