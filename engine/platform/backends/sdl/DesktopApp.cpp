/*
 * Ties an SDL window to the engine. Open creates the window, renderer and font and installs the
 * real services; RunWhile then times the frames, and RunFrame feeds input, advances the engine and
 * presents the picture. Open has to succeed before RunFrame is called directly, because the frame
 * uses engine_ and renderer_ unchecked. The loop ends on the window's close event, on the
 * platform's quit request or when the caller's condition fails.
 */
#include "engine/platform/backends/sdl/DesktopApp.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/CurlWeb.h"
#include "engine/net/WebRequestSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SystemPlatform.h"
#include "engine/platform/backends/sdl/SdlAudio.h"
#include "engine/platform/backends/sdl/SdlRenderer.h"
#include "engine/platform/backends/sdl/TtfFontMetrics.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/FontMetrics.h"

namespace engine {

DesktopApp::DesktopApp() = default;

DesktopApp::~DesktopApp() {
  // The renderer's textures and the fonts go before the SDL objects they belong to.
  if (engine_ && drawing_) engine_->render().SetRenderer(nullptr);
  // A font that someone else installed in the meantime stays in place.
  if (font_ && &FontMetrics::Current() == font_.get()) FontMetrics::Install(nullptr);
  font_.reset();
  // Each handle is tested on its own because Open may have stopped after any step; the renderer
  // goes before the window it draws into.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_Quit();
}

bool DesktopApp::Open(Engine& engine, int windowWidth, int windowHeight, bool hidden) {
  engine_ = &engine;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    Log::Error(std::string("desktop: SDL_Init failed: ") + SDL_GetError());
    return false;
  }
  // Set only after success, so the destructor never shuts down an SDL that did not start. Every
  // failed return leaves renderer_ null, which makes a later RunWhile return at once.
  sdlStarted_ = true;
  // SDL reads this hint when a texture is created, so it has to be set before the first one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // pixel art stays sharp
  Uint32 flags = SDL_WINDOW_RESIZABLE | (hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  window_ = SDL_CreateWindow("Quillmere", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                             windowHeight, flags);
  if (!window_) {
    Log::Error(std::string("desktop: cannot open the window: ") + SDL_GetError());
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  // Machines without accelerated drawing fall back to the software renderer.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    Log::Error(std::string("desktop: no renderer: ") + SDL_GetError());
    return false;
  }
  // The logical screen is letterboxed into the window; SDL maps mouse positions back.
  SDL_RenderSetLogicalSize(renderer_, engine.screenWidth(), engine.screenHeight());
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // Layout measures the glyphs the renderer draws; without the font texts are skipped.
  // The data folder ships the fonts; the system's copies serve a build run without them.
  auto shippedOr = [&](const char* file, const char* system) {
    std::string shipped = engine.config().readOnlyDataPath + "/Fonts/" + file;
    // With an error code, a path that cannot be examined counts as missing instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(shipped, ec) ? shipped : std::string(system);
  };
  font_ = TtfFontMetrics::Open(shippedOr("wqy-microhei.ttc", TtfFontMetrics::kDefaultFontPath),
                               shippedOr("DejaVuSans.ttf", TtfFontMetrics::kDefaultFallbackPath));
  if (font_) FontMetrics::Install(font_);
  engine.render().SetRenderer(std::make_unique<SdlRenderer>(renderer_, font_));
  // Tells the destructor that the engine now holds a renderer built on renderer_, to be removed
  // before SDL destroys it.
  drawing_ = true;
  // The desktop's real sound, network and platform services replace the headless ones.
  engine.audio().UseBackend(std::make_unique<SdlAudio>());
  engine.web().UseBackend(std::make_unique<CurlWeb>());
  engine.platform().UseBackend(std::make_unique<SystemPlatform>());
  return true;
}

void DesktopApp::PumpEvents() {
  SDL_Event ev;
  // SDL counts y down from the top, the engine up from the bottom. On a screen 1000 high, a click
  // at y 100 is pushed as 900.
  int height = engine_->screenHeight();
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (ev.button.button == SDL_BUTTON_LEFT)
          engine_->input().PushPointer(ev.type == SDL_MOUSEBUTTONDOWN,
                                       {static_cast<float>(ev.button.x), static_cast<float>(height - ev.button.y)});
        break;
      case SDL_MOUSEMOTION:
        // Motion counts only while the left button is held, so hovering produces no touch.
        if (ev.motion.state & SDL_BUTTON_LMASK)
          engine_->input().PushPointer(true, {static_cast<float>(ev.motion.x), static_cast<float>(height - ev.motion.y)});
        break;
      default:
        break;
    }
  }
}

void DesktopApp::RunFrame(double realDelta) {
  PumpEvents();
  // A close that arrived during a long frame (a big load) ends the game before another.
  if (quit_) return;
  engine_->Frame(realDelta);
  SDL_RenderPresent(renderer_);
}

void DesktopApp::Run(int maxFrames) {
  int frame = 0;
  // With maxFrames 3 the test passes for 0, 1 and 2 and fails at 3, giving three frames; zero or
  // less sets no limit.
  RunWhile([&] { return maxFrames <= 0 || frame++ < maxFrames; });
}

void DesktopApp::RunWhile(const std::function<bool()>& keepGoing) {
  if (!engine_ || !renderer_) return;
  Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  // keepGoing comes last, so it is not called, and no frame is counted, once a quit is pending.
  while (!quit_ && !engine_->platform().quitRequested() && keepGoing()) {
    Uint64 now = SDL_GetPerformanceCounter();
    double delta = static_cast<double>(now - last) / static_cast<double>(frequency);
    // Measuring from start to start makes the delta include the previous frame's sleep.
    last = now;
    const Clock& clock = engine_->clock();
    // After a two-second stall with a maximum of 0.1, the engine advances by 0.1 only.
    RunFrame(std::min(delta, static_cast<double>(clock.maximumDeltaTime)));
    // A target below 1 counts as 1, which avoids dividing by zero. At 60 frames per second the
    // budget is about 16.7 ms; a frame that took 5 ms sleeps for 11, the fraction being cut off.
    double budget = 1.0 / std::max(1, clock.targetFrameRate);
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(frequency);
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
  }
}

}  // namespace engine
