#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// An orthographic camera looking down the z axis from its object's position (its z
// rotation turns the view). It draws the objects whose layer bit is set in cullingMask,
// to the screen or into targetTexture. Cameras draw in increasing depth. Lives on its
// game object; the one tagged "MainCamera" is Camera::main().
class Camera : public Component {
  ENGINE_COMPONENT(Camera)

 public:
  float orthographicSize = 5;  // half the view height in world units
  float depth = 0;
  int cullingMask = -1;  // bit n set: objects on layer n are drawn
  Color backgroundColor = Color::black();
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  std::shared_ptr<RenderTexture> targetTexture;

  // The first enabled camera on an active object tagged "MainCamera", or null.
  static Camera* main();

  // The target texture's size, or the logical screen's.
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  bool Sees(int layer) const;

  // Screen points are pixels of the target, origin bottom-left; viewport points run 0..1.
  // z is the distance along the view axis (world z minus the camera's z).
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;

  void Reflect(FieldVisitor& f) override;
  uint32_t RegistryKinds() const override { return KindBit(ComponentKind::Camera); }
};

}  // namespace engine
