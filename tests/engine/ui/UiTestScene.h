#pragma once
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/harness/Harness.h"

namespace testing_support {

// The plainest raycast target: a rectangle that draws nothing.
class TestGraphic : public engine::Graphic {
  ENGINE_COMPONENT(TestGraphic)
};

// Builds small screens: a canvas covering the screen and rects placed by screen rectangle.
class UiTest : public EngineTest {
 protected:
  engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0, engine::GameObject* parent = nullptr) {
    engine::GameObject* go = Make(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({static_cast<float>(engine().screenWidth()), static_cast<float>(engine().screenHeight())});
    rt->SetPosition({engine().screenWidth() / 2.f, engine().screenHeight() / 2.f, 0});
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
  }
  // A rect covering the screen rectangle (x, y, width, height), with a raycast target
  // unless withGraphic is false.
  engine::GameObject* MakeRect(const std::string& name, engine::GameObject* parent, engine::Rect r,
                               bool withGraphic = true) {
    engine::GameObject* go = Make(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({r.width, r.height});
    rt->SetPosition({r.x + r.width / 2, r.y + r.height / 2, 0});
    if (withGraphic) go->AddComponent<TestGraphic>();
    return go;
  }
  engine::GameObject* MakeRect(const std::string& name, engine::Component* parent, engine::Rect r,
                               bool withGraphic = true) {
    return MakeRect(name, parent->gameObject(), r, withGraphic);
  }
};

}  // namespace testing_support
