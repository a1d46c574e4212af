#pragma once
#include <functional>
#include <memory>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Engine;
class TtfFontMetrics;

// The desktop shell: a resizable portrait window that letterboxes the engine's fixed
// logical screen, turns the mouse into touch 0 and runs the frame loop at the target
// frame rate with a capped delta. It draws through an SdlRenderer and lays text out with the
// real font. Owned by main(); the engine must outlive it.
class DesktopApp {
 public:
  DesktopApp();
  ~DesktopApp();
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  // Opens the window (windowWidth x windowHeight pixels) for the engine's logical screen.
  bool Open(Engine& engine, int windowWidth = 540, int windowHeight = 960, bool hidden = false);
  // Runs frames until the window closes or the game asks to quit, or for maxFrames frames when > 0.
  void Run(int maxFrames = 0);
  // The same loop (real frame times, capped, paced to the target rate) while keepGoing()
  // holds before each frame.
  void RunWhile(const std::function<bool()>& keepGoing);
  // Runs exactly one frame of the given real step (events, engine frame, present).
  void RunFrame(double realDelta);

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  bool quit() const { return quit_; }
  // The real font, or null when it could not be opened (texts are then not drawn).
  const std::shared_ptr<TtfFontMetrics>& font() const { return font_; }

 private:
  void PumpEvents();

  Engine* engine_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::shared_ptr<TtfFontMetrics> font_;
  bool drawing_ = false;
  bool quit_ = false;
  bool sdlStarted_ = false;
};

}  // namespace engine
