#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextAnchor.h"

namespace engine {

enum class DrawKind { Sprite, Text };

// One thing a camera draws, as plain data in world units. Corners are bottom-left,
// top-left, top-right, bottom-right of the quad, already mirrored about the pivot by the
// flips; flipX/flipY say the texture is mirrored inside that quad.
struct DrawItem {
  DrawKind kind = DrawKind::Sprite;
  // The component this came from (sprite renderer, armature, world text).
  Handle<Component> source;
  std::shared_ptr<Sprite> sprite;  // null when there is nothing to texture with
  std::string spriteName;          // an armature frame's sprite name
  std::array<Vector2, 4> corners{};
  Color color;
  bool flipX = false;
  bool flipY = false;
  // Text items: the text is placed at corners[0] by its alignment.
  std::string text;
  float fontSize = 0;
  float characterSize = 1;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  // Sort keys: sorting layer rank, sorting order, then the world z (farther from the
  // cameras, which look along +z, first), then creation order.
  int sortingLayer = 0;
  int sortingOrder = 0;
  float z = 0;
  size_t creationOrder = 0;
};

enum class CameraClearFlags { SolidColor, Nothing };

// What one camera sees this frame.
struct CameraDrawList {
  Handle<Component> camera;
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
  // What passes its culling mask, back to front: indices into FrameDrawList::items.
  std::vector<uint32_t> items;
};

// Everything a backend draws for one frame: cameras in increasing depth on a logical
// screen of screenWidth x screenHeight, sharing one list of items (in no set order; each
// camera lists its own back to front).
struct FrameDrawList {
  int screenWidth = 0;
  int screenHeight = 0;
  std::vector<DrawItem> items;
  std::vector<CameraDrawList> cameras;
};

}  // namespace engine
