#pragma once
#include <SDL.h>

namespace testing_support {

// A left click as the window system delivers one: the press, then the release, at window
// pixel (x, y) through SDL's event queue, running one frame after each. False when SDL
// refused an event.
template <class Frame>
bool PushLeftClick(SDL_Window* window, int x, int y, Frame runFrame) {
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event ev{};
    ev.type = type;
    ev.button.windowID = SDL_GetWindowID(window);
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    ev.button.clicks = 1;
    ev.button.x = x;
    ev.button.y = y;
    if (SDL_PushEvent(&ev) != 1) return false;
    runFrame();
  }
  return true;
}

}  // namespace testing_support
