#pragma once
#include <SDL.h>

namespace testing_support {

// Queues a left-button press or release (SDL_MOUSEBUTTONDOWN or SDL_MOUSEBUTTONUP) at window
// pixel (x, y), as a mouse click reaches the desktop loop.
inline bool PushLeftButton(SDL_Window* window, Uint32 type, int x, int y) {
  SDL_Event ev{};
  ev.type = type;
  ev.button.windowID = SDL_GetWindowID(window);
  ev.button.button = SDL_BUTTON_LEFT;
  ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  ev.button.clicks = 1;
  ev.button.x = x;
  ev.button.y = y;
  return SDL_PushEvent(&ev) == 1;
}

}  // namespace testing_support
