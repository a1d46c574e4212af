/*
 * Finds the main camera and converts points between world, viewport and screen space. Viewport
 * points are the middle step: the screen methods only divide or multiply by the pixel size and
 * leave position, rotation and view size to the viewport methods. The pixel size comes from a
 * usable target texture, else from the engine's screen.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"

namespace engine {

// Found again only after a camera was switched on or off or a tag changed.
Camera* Camera::main() {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  Scene& scene = e->scene();
  Scene::CachedCamera& cached = scene.mainCamera();
  // The version is stored even when no camera was found, so a null result is cached as well.
  if (cached.version != scene.cameraVersion()) {
    Camera* found = nullptr;
    // Among several tagged cameras the lowest serial wins, whatever their order in the registry.
    for (Component* c : scene.Registered(ComponentKind::Camera))
      if (c->gameObject()->tag() == "MainCamera" && (!found || c->serial() < found->serial()))
        found = static_cast<Camera*>(c);
    cached = {Handle<Component>(found), scene.cameraVersion()};
  }
  return static_cast<Camera*>(cached.camera.Get());
}

int Camera::pixelWidth() const {
  if (IsUsable(targetTexture)) return targetTexture->width;
  return Engine::Current() ? Engine::Current()->screenWidth() : 0;
}

int Camera::pixelHeight() const {
  if (IsUsable(targetTexture)) return targetTexture->height;
  return Engine::Current() ? Engine::Current()->screenHeight() : 0;
}

float Camera::aspect() const {
  int h = pixelHeight();
  return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.f;
}

bool Camera::Sees(int layer) const {
  if (layer < 0 || layer > 31) return false;
  // Mask 5 has bits 0 and 2 set, so layers 0 and 2 are seen and layer 1 is not.
  return (static_cast<unsigned>(cullingMask) >> layer) & 1u;
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  Transform* t = transform();
  Vector3 origin = t ? t->position() : Vector3{};
  float halfH = orthographicSize, halfW = orthographicSize * aspect();
  // Maps 0..1 to -1..1 and scales by the half extents: with size 5 and aspect 2, the point (1,
  // 0.5) gives the offset (10, 0) before rotation.
  Vector2 offset = math::Rotate({(v.x * 2 - 1) * halfW, (v.y * 2 - 1) * halfH}, t ? t->rotation() : 0.f);
  return {origin.x + offset.x, origin.y + offset.y, origin.z + v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Transform* t = transform();
  Vector3 origin = t ? t->position() : Vector3{};
  float halfH = orthographicSize, halfW = orthographicSize * aspect();
  // An empty view has no extent to divide by, so points land in its centre.
  if (halfH == 0 || halfW == 0) return {0.5f, 0.5f, world.z - origin.z};
  Vector2 local = math::Rotate({world.x - origin.x, world.y - origin.y}, t ? -t->rotation() : 0.f);
  return {local.x / (2 * halfW) + 0.5f, local.y / (2 * halfH) + 0.5f, world.z - origin.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
  // Without a pixel size the screen point is taken as the centre of the view.
  if (w <= 0 || h <= 0) return ViewportToWorldPoint({0.5f, 0.5f, screen.z});
  return ViewportToWorldPoint({screen.x / w, screen.y / h, screen.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

void Camera::Reflect(FieldVisitor& f) {
  f("orthographicSize", orthographicSize);
  f("depth", depth);
  f("cullingMask", cullingMask);
  f("backgroundColor", backgroundColor);
  f("clearFlags", clearFlags);
  f("targetTexture", targetTexture);
}

}  // namespace engine
