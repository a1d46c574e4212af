// A scene shaped like a floor in play: 40 x 40 tile sprites, 100 map events (each a
// sprite, a trigger box and a waiting routine), a player walking by tween with its own
// trigger box, a main camera, and a HUD of about 420 UI objects holding a 40-cell list.
// Budgets: a headless frame under 0.3 ms with no finger down and under 0.5 ms with a
// finger held on the HUD; tearing the tiles and events down into their pools and taking
// them out again under 5 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/InstancePool.h"

namespace {

using namespace engine;

constexpr int kSide = 40;
constexpr int kEvents = 100;

// A map event: waits for the player and wakes now and then.
class MapEvent : public Component {
  ENGINE_COMPONENT(MapEvent)
 public:
  int touched = 0;
  void OnTriggerEnter2D(Collider2D*) override { ++touched; }
};

Routine Idle() {
  for (;;) co_await WaitForSeconds(0.5f);
}

std::shared_ptr<Sprite> MakeSprite() {
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::make_shared<Texture>();
  sprite->rect = {0, 0, 32, 32};
  return sprite;
}

GameObject* Rect(Scene& s, const std::string& name, GameObject* parent, Vector2 size) {
  GameObject* go = s.CreateGameObject(name, parent);
  go->AddComponent<RectTransform>()->SetSizeDelta(size);
  return go;
}

GameObject* Label(Scene& s, const std::string& name, GameObject* parent, const std::string& text) {
  GameObject* go = Rect(s, name, parent, {200, 40});
  go->AddComponent<Text>()->SetText(text);
  return go;
}

GameObject* ButtonWithLabel(Scene& s, const std::string& name, GameObject* parent) {
  GameObject* go = Rect(s, name, parent, {120, 60});
  go->AddComponent<Image>();
  go->AddComponent<Button>();
  Label(s, "Text", go, name);
  return go;
}

// The floor's world objects: tiles and events under one root each, fed from pools.
struct Floor {
  GameObject* tiles = nullptr;
  GameObject* events = nullptr;
  Quillmere::InstancePool* tilePool = nullptr;
  Quillmere::InstancePool* eventPool = nullptr;
  std::unique_ptr<GameObject> tileModel;
  std::unique_ptr<GameObject> eventModel;
};

void FillFloor(Floor& f) {
  for (int i = 0; i < kSide * kSide; ++i) {
    auto* r = f.tilePool->GetInstance<SpriteRenderer>(f.tileModel.get(), f.tiles->transform());
    r->transform()->SetLocalPosition({static_cast<float>(i % kSide), static_cast<float>(i / kSide), 0});
  }
  for (int i = 0; i < kEvents; ++i) {
    auto* e = f.eventPool->GetInstance<MapEvent>(f.eventModel.get(), f.events->transform());
    e->transform()->SetLocalPosition({static_cast<float>((i * 7) % kSide), static_cast<float>((i * 13) % kSide), 0});
    StartRoutine(e, Idle());
  }
}

void BuildFloor(Scene& s, Floor& f) {
  auto sprite = MakeSprite();
  f.tileModel = Scene::CreateDetached("Tile");
  f.tileModel->AddComponent<SpriteRenderer>()->sprite = sprite;
  f.eventModel = Scene::CreateDetached("Event");
  f.eventModel->AddComponent<SpriteRenderer>()->sprite = sprite;
  f.eventModel->AddComponent<MapEvent>();
  auto* box = f.eventModel->AddComponent<BoxCollider2D>();
  box->size = {0.8f, 0.8f};
  box->isTrigger = true;

  GameObject* map = s.CreateGameObject("Map");
  f.tiles = s.CreateGameObject("Tiles", map);
  f.events = s.CreateGameObject("Events", map);
  f.tilePool = s.CreateGameObject("TilePool")->AddComponent<Quillmere::InstancePool>();
  f.eventPool = s.CreateGameObject("EventPool")->AddComponent<Quillmere::InstancePool>();
  FillFloor(f);

  GameObject* player = s.CreateGameObject("Player", map);
  player->AddComponent<SpriteRenderer>()->sprite = sprite;
  player->AddComponent<BoxCollider2D>()->size = {0.8f, 0.8f};
  DoLocalMove(player->transform(), {kSide - 1, kSide - 1, 0}, 20)->SetLoops(-1, LoopType::Yoyo);

  GameObject* camera = s.CreateGameObject("Main Camera", player);
  camera->SetTag("MainCamera");
  camera->AddComponent<Camera>()->orthographicSize = 8;
}

// About 420 UI objects: a top bar, a bottom bar of buttons and a scrolled list of 40
// cells of eight objects each.
void BuildHud(Scene& s) {
  GameObject* canvas = s.CreateGameObject("HUD");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();
  GameObject* top = Rect(s, "Top", canvas, {1080, 200});
  top->AddComponent<Image>();
  for (int i = 0; i < 12; ++i) Label(s, "Stat" + std::to_string(i), top, "123");
  GameObject* bottom = Rect(s, "Bottom", canvas, {1080, 160});
  bottom->AddComponent<Image>();
  bottom->AddComponent<HorizontalLayoutGroup>();
  for (int i = 0; i < 10; ++i) ButtonWithLabel(s, "Button" + std::to_string(i), bottom);

  GameObject* list = Rect(s, "List", canvas, {900, 1200});
  list->AddComponent<Image>();
  auto* scroll = list->AddComponent<ScrollRect>();
  GameObject* viewport = Rect(s, "Viewport", list, {900, 1200});
  viewport->AddComponent<Image>();
  viewport->AddComponent<Mask>();
  GameObject* content = Rect(s, "Content", viewport, {900, 0});
  content->AddComponent<VerticalLayoutGroup>();
  content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  scroll->SetViewport(static_cast<RectTransform*>(viewport->transform()));
  scroll->SetContent(static_cast<RectTransform*>(content->transform()));
  for (int i = 0; i < 40; ++i) {
    GameObject* cell = Rect(s, "Cell" + std::to_string(i), content, {900, 120});
    cell->AddComponent<Image>();
    GameObject* icon = Rect(s, "Icon", cell, {100, 100});
    icon->AddComponent<Image>();
    Label(s, "Word", cell, "castle");
    Label(s, "Meaning", cell, "城堡");
    Label(s, "Count", cell, "3");
    Label(s, "Level", cell, "Lv 2");
    GameObject* mark = Rect(s, "Mark", cell, {40, 40});
    mark->AddComponent<Image>();
    ButtonWithLabel(s, "Play", cell);
  }
}

struct World {
  World() {
    Log::SetEnabled(false);
    BuildFloor(engine.scene(), floor);
    BuildHud(engine.scene());
    engine.Frame(1.0 / 30);
  }
  Engine engine;
  Floor floor;
};

void BM_FloorFrame(benchmark::State& state) {
  World w;
  for (auto _ : state) w.engine.Frame(1.0 / 30);
}
BENCHMARK(BM_FloorFrame)->Unit(benchmark::kMicrosecond);

void BM_FloorFrameFingerHeld(benchmark::State& state) {
  World w;
  w.engine.input().PushPointer(true, {540, 900});  // over the list
  w.engine.Frame(1.0 / 30);
  for (auto _ : state) w.engine.Frame(1.0 / 30);
}
BENCHMARK(BM_FloorFrameFingerHeld)->Unit(benchmark::kMicrosecond);

void BM_FloorTeardownAndRebuild(benchmark::State& state) {
  World w;
  Floor& f = w.floor;
  for (auto _ : state) {
    f.tilePool->AddChildInstancesToPool(f.tiles->transform());
    f.eventPool->AddChildInstancesToPool(f.events->transform());
    FillFloor(f);
    w.engine.Frame(1.0 / 30);
  }
}
BENCHMARK(BM_FloorTeardownAndRebuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
