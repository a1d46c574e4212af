// The desktop game: opens the portrait window, builds the game's scene and runs the
// frame loop.
#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/backends/sdl/DesktopApp.h"
#include "foundation/SceneBuilder.h"

int main(int, char**) {
  // The build's data folder is read-only; saves go to the user's folder for this game.
  engine::EngineConfig config;
  config.readOnlyDataPath = QUILLMERE_DATA_DIR;
  if (char* pref = SDL_GetPrefPath("", "Quillmere")) {
    config.writablePath = pref;
    if (!config.writablePath.empty() && config.writablePath.back() == '/') config.writablePath.pop_back();
    SDL_free(pref);
  }
  // Warnings and errors also go to a small log file beside the saves.
  if (!config.writablePath.empty()) engine::Log::SetFile(config.writablePath + "/quillmere.log");
  engine::Engine game(config);
  engine::DesktopApp app;
  if (!app.Open(game)) return 1;
  Quillmere::SceneBuilder::Build(game);
  app.Run();
  return 0;
}
