#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextAnchor.h"

namespace engine {

enum class DrawKind { Sprite, Text, Armature };

// One thing to draw, as plain data. World items are in world units; overlay items are in
// screen pixels. Corners are bottom-left, top-left, top-right, bottom-right of the quad,
// already mirrored about the pivot by the flips; flipX/flipY say the texture is mirrored
// inside that quad.
struct DrawItem {
  DrawKind kind = DrawKind::Sprite;
  // The component this came from, for backends and tests that need to tell items apart.
  Handle<Component> source;
  std::shared_ptr<Sprite> sprite;  // null when there is nothing to texture with
  std::string spriteName;          // the armature frame's sprite name
  Rect rect;                       // axis-aligned bounds of the corners
  std::array<Vector2, 4> corners{};
  Color color;
  bool flipX = false;
  bool flipY = false;
  // Text items: the anchor point is rect's origin (rect has no size).
  std::string text;
  float fontSize = 0;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  Color outlineColor = Color::black();
  float outlineWidth = 0;  // 0: no outline
  // Sort keys: sortingOrder, then hierarchy order (depth first, roots in creation order).
  std::string sortingLayerName;
  int sortingOrder = 0;
  int hierarchyOrder = 0;
};

enum class CameraClearFlags { SolidColor, Nothing };

// What one camera sees this frame, back to front.
struct CameraDrawList {
  Handle<Component> camera;
  bool isMain = false;
  float depth = 0;
  // The view: centre and rotation in world units, half height, and the target's pixel size.
  Vector3 position;
  float rotation = 0;
  float orthographicSize = 0;
  int pixelWidth = 0;
  int pixelHeight = 0;
  Color backgroundColor = Color::black();
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  std::shared_ptr<RenderTexture> targetTexture;  // null: the screen
  std::vector<DrawItem> items;
};

// A screen-space layer drawn above every camera (a UI canvas). The UI module fills these
// through RenderSystem::AddOverlaySource; items are in screen pixels, origin bottom-left.
struct OverlayLayer {
  Handle<Component> source;
  int sortingOrder = 0;
  std::vector<DrawItem> items;
};

// Everything a backend needs to draw one frame: cameras by depth, then overlays by
// sorting order, on a logical screen of screenWidth x screenHeight.
struct FrameDrawList {
  int screenWidth = 0;
  int screenHeight = 0;
  std::vector<CameraDrawList> cameras;
  std::vector<OverlayLayer> overlays;
};

}  // namespace engine
