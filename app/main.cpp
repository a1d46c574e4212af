// The desktop game: opens the portrait window and runs the frame loop. Until the game's
// own start-up exists it shows the title on the menu background.
#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/backends/sdl/DesktopApp.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
void BuildTitle(engine::Scene& scene) {
  using namespace engine;
  GameObject* cameraObject = scene.CreateGameObject("Main Camera");
  cameraObject->SetTag("MainCamera");
  Color::TryParseHex("#141a33", cameraObject->AddComponent<Camera>()->backgroundColor);

  GameObject* canvasObject = scene.CreateGameObject("Canvas");
  canvasObject->AddComponent<Canvas>();
  canvasObject->AddComponent<CanvasScaler>();
  GameObject* titleObject = scene.CreateGameObject("Title", canvasObject);
  auto* rect = titleObject->AddComponent<RectTransform>();
  rect->SetSizeDelta({960, 200});
  auto* title = titleObject->AddComponent<Text>();
  title->SetText("Quillmere");
  title->SetFontSize(64);
  title->SetAlignment(TextAnchor::MiddleCenter);
  Color gold;
  if (Color::TryParseHex("#f2b632", gold)) title->SetColor(gold);
}
}  // namespace

int main(int, char**) {
  // The build's data folder is read-only; saves go to the user's folder for this game.
  engine::EngineConfig config;
  config.readOnlyDataPath = QUILLMERE_DATA_DIR;
  if (char* pref = SDL_GetPrefPath("", "Quillmere")) {
    config.writablePath = pref;
    if (!config.writablePath.empty() && config.writablePath.back() == '/') config.writablePath.pop_back();
    SDL_free(pref);
  }
  engine::Engine game(config);
  engine::DesktopApp app;
  if (!app.Open(game)) return 1;
  BuildTitle(game.scene());
  app.Run();
  return 0;
}
