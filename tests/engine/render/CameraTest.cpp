/*
 * Checks how an orthographic camera maps between screen pixels and world points, and how the main
 * camera is chosen. MakeCamera builds each camera at a given place and half height, while the
 * screen size comes from UseScreen or the harness default. Expected points are worked out from the
 * half height and the aspect ratio.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "tests/harness/Harness.h"

using namespace engine;

namespace {

class CameraTest : public testing_support::EngineTest {
 protected:
  Camera* MakeCamera(const std::string& name, Vector3 position, float size) {
    GameObject* go = Make(name);
    go->transform()->SetPosition(position);
    auto* cam = go->AddComponent<Camera>();
    cam->orthographicSize = size;
    return cam;
  }
};

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripOnPhoneScreens) {
  struct Case {
    int width, height;
    Vector3 bottomLeftWorld;  // world point of screen pixel (0, 0)
  };
  // Camera at (3, -2, -10), half height 5: the view is 10 high and 10 * aspect wide.
  const std::vector<Case> cases = {
      {720, 1280, {3 - 5 * 720.f / 1280.f, -7, 0}},
      {1125, 2436, {3 - 5 * 1125.f / 2436.f, -7, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    UseScreen(c.width, c.height);
    Camera* cam = MakeCamera("Main", {3, -2, -10}, 5);
    EXPECT_EQ(cam->pixelWidth(), c.width);
    EXPECT_EQ(cam->pixelHeight(), c.height);

    // The z of a screen point is its distance in front of the camera, so 10 from a camera at z -10
    // lands on world z 0.
    Vector3 corner = cam->ScreenToWorldPoint({0, 0, 10});
    EXPECT_NEAR(corner.x, c.bottomLeftWorld.x, 1e-5f);
    EXPECT_NEAR(corner.y, c.bottomLeftWorld.y, 1e-5f);
    EXPECT_NEAR(corner.z, 0, 1e-6f);
    Vector3 centre = cam->WorldToScreenPoint({3, -2, 0});
    EXPECT_NEAR(centre.x, c.width / 2.f, 1e-3f);
    EXPECT_NEAR(centre.y, c.height / 2.f, 1e-3f);
    EXPECT_NEAR(centre.z, 10, 1e-6f);

    // Takes in both extreme corners, since an error in scale grows with the distance from the
    // centre.
    for (Vector3 screen : {Vector3{0, 0, 0}, Vector3{123, 456, 0}, Vector3{float(c.width), float(c.height), 0},
                           Vector3{float(c.width) * 0.3f, float(c.height) * 0.9f, 0}}) {
      Vector3 back = cam->WorldToScreenPoint(cam->ScreenToWorldPoint(screen));
      EXPECT_NEAR(back.x, screen.x, 2e-3f);
      EXPECT_NEAR(back.y, screen.y, 2e-3f);
    }
  }
}

TEST_F(CameraTest, RotatedCameraTurnsTheViewAndTargetTextureSetsThePixelSize) {
  Camera* cam = MakeCamera("Rotated", {0, 0, -10}, 4);
  cam->transform()->SetRotation(90);
  // The screen's right edge middle lies up the world y axis once the view turns 90 degrees.
  Vector3 right = cam->ScreenToWorldPoint({1080, 960, 0});
  EXPECT_NEAR(right.x, 0, 1e-4f);
  // On the default 1080 x 1920 screen half the view's width is 4 * 1080 / 1920 = 2.25. The turn
  // moves that distance from the x axis to the y axis.
  EXPECT_NEAR(right.y, 4 * 1080.f / 1920.f, 1e-4f);

  // With a target texture the pixel size and the aspect come from the texture and no longer from
  // the screen.
  cam->targetTexture = std::make_shared<RenderTexture>(200, 100);
  EXPECT_EQ(cam->pixelWidth(), 200);
  EXPECT_EQ(cam->pixelHeight(), 100);
  EXPECT_FLOAT_EQ(cam->aspect(), 2);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* untagged = MakeCamera("Other", {}, 5);
  // An enabled camera without the tag does not count as the main one.
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* first = MakeCamera("First", {}, 5);
  first->gameObject()->SetTag("MainCamera");
  Camera* second = MakeCamera("Second", {}, 5);
  second->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), first);
  // Disabling the component or deactivating its object takes a camera out of the search, so the
  // next tagged one moves up, and with none left the result is null.
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  second->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  (void)untagged;
}

}  // namespace
