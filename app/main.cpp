// The desktop game: opens the portrait window and runs the frame loop.
#include "engine/core/Engine.h"
#include "engine/platform/backends/sdl/DesktopApp.h"

int main(int, char**) {
  engine::Engine game;
  engine::DesktopApp app;
  if (!app.Open(game)) return 1;
  app.Run();
  return 0;
}
