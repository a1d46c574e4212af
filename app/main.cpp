// The desktop game: opens the portrait window and runs the frame loop.
#include <SDL.h>

#include "engine/core/Engine.h"

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    SDL_Log("SDL_Init failed: %s", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Quillmere", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) {
    SDL_Log("window failed: %s", SDL_GetError());
    return 1;
  }
  engine::Engine game;
  bool running = true;
  Uint64 last = SDL_GetPerformanceCounter();
  while (running) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev))
      if (ev.type == SDL_QUIT) running = false;
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - last) / SDL_GetPerformanceFrequency();
    last = now;
    game.Frame(dt > 0.1 ? 0.1 : dt);
    SDL_SetRenderDrawColor(renderer, 0x14, 0x1a, 0x33, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Delay(33);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
