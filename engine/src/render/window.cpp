// The desktop window: the software renderer draws the 720 x 1280 canvas at
// the largest size that fits the window's drawable pixels (so it is sharp on
// HiDPI screens), and an SDL texture presents it letterboxed. Mouse and
// touch are one pointer (SDL turns touches into mouse events); Escape and
// the phone's back key are the back key; F11 toggles full screen. While the
// window is minimised the game holds: no steps, no drawing, its
// sounds paused.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <memory>

#include "engine/app.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/script.h"
#include "engine/sequence.h"
#include "engine/sound.h"
#include "engine/ui.h"

namespace eng {

namespace {

class Window {
 public:
  Window(Engine& engine, const AppOptions& o) : engine_(engine), options_(o), drawer_(engine.AssetRoot()) {
    drawer_.EnableCrossFades(true);
  }
  ~Window() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  std::string Open() {
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SDL_GetError();
    // When the display named in the environment cannot be reached, SDL falls
    // back to a driver that shows nothing; a window nobody sees is an error
    // unless that driver was asked for.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked))
      return "the display " + std::string(std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "") + " cannot be reached";
    // Portrait, as tall as 90 % of the usable screen allows.
    int h = 1280;
    if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0)
      h = std::min(h, static_cast<int>(usable.h * 0.9));
    h = std::max(h, 320);
    const int w = h * 720 / 1280;
    window_ = SDL_CreateWindow("Escape Collection", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window_) return SDL_GetError();
    // Shown only with its icon set, so the desktop never sees it without.
    setIcon();
    SDL_ShowWindow(window_);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return SDL_GetError();
    relayout();
    last_ = SDL_GetPerformanceCounter();
    return {};
  }

  // One frame: events, one engine step, draw, present, wait for the next
  // 1/60 s. During a script the player's pointer is ignored.
  void Frame(bool script) {
    pumpEvents(!script);
    if (engine_.QuitRequested()) return;
    // A script plays on, so a driven run never stalls.
    if (held_ && !script) {
      SDL_WaitEventTimeout(nullptr, 100);
      last_ = SDL_GetPerformanceCounter();
      return;
    }
    engine_.Step();
    Present();
    pace();
  }

  void Present() {
    drawer_.Draw(*canvas_, engine_);
    SDL_UpdateTexture(texture_, nullptr, canvas_->Surface()->pixels, canvas_->Surface()->pitch);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &viewport_);
    SDL_RenderPresent(renderer_);
    ++drawn_;
    if (!options_.printLayout.empty()) printLayout();
    if (options_.frames >= 0 && drawn_ >= options_.frames) engine_.Quit(engine_.ExitCode());
  }

  FrameDrawer& Drawer() { return drawer_; }

 private:
  // The game's own icon (the one the desktop entry names), drawn by the
  // game's rasteriser; without it the window keeps the desktop's default.
  void setIcon() {
    const std::string file = (engine_.AssetRoot() / "icon" / "app_icon.svg").string();
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    SDL_Surface* icon = rw ? IMG_LoadSizedSVG_RW(rw, 64, 64) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!icon) {
      LogInfo("window icon {} cannot be read: {}", file, IMG_GetError());
      return;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
  }

  void relayout() {
    int dw = 0, dh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &dw, &dh);
    SDL_GetWindowSize(window_, &ww, &wh);
    pointScale_ = ww > 0 ? static_cast<float>(dw) / ww : 1.0f;
    const float s = std::min(dw / kCanvasWidth, dh / kCanvasHeight);
    const int vw = std::max(1, static_cast<int>(std::lround(kCanvasWidth * s)));
    const int vh = std::max(1, static_cast<int>(std::lround(kCanvasHeight * s)));
    viewport_ = {(dw - vw) / 2, (dh - vh) / 2, vw, vh};
    if (!canvas_ || canvas_->Width() != vw || canvas_->Height() != vh) {
      canvas_ = std::make_unique<SoftwareRenderer>(vw, vh);
      if (texture_) SDL_DestroyTexture(texture_);
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, vw, vh);
    }
    layoutDue_ = true;
  }

  Vec2 toCanvas(int x, int y) const {
    const float px = x * pointScale_ - viewport_.x, py = y * pointScale_ - viewport_.y;
    return PixelToCanvas({px, py}, viewport_.w, viewport_.h);
  }

  Vec2 toWindow(Vec2 canvas) const {
    const Vec2 p = CanvasToPixel(canvas, viewport_.w, viewport_.h);
    return {(p.x + viewport_.x) / pointScale_, (p.y + viewport_.y) / pointScale_};
  }

  // Prints a watched node's window position (or "hidden") whenever it
  // changes, so a driving script always knows where to click.
  void printLayout() {
    if (layoutDue_) printedLayout_.clear();
    layoutDue_ = false;
    bool any = false;
    for (auto& path : options_.printLayout) {
      Node* n = engine_.FindPath(path);
      std::string where = "hidden";
      if (n && n->ActiveInHierarchy()) {
        const Vec2 w = toWindow(ElementCentre(*n));
        where = std::to_string(std::lround(w.x)) + " " + std::to_string(std::lround(w.y));
      }
      auto [it, added] = printedLayout_.try_emplace(path, where);
      if (!added && it->second == where) continue;
      it->second = where;
      std::printf("layout %s %s\n", path.c_str(), where.c_str());
      any = true;
    }
    if (any) std::fflush(stdout);
  }

  void pumpEvents(bool pointer) {
    Input& in = engine_.GetInput();
    for (SDL_Event e; SDL_PollEvent(&e);) {
      switch (e.type) {
        case SDL_QUIT:
          engine_.Quit(engine_.ExitCode());
          break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) relayout();
          // X11 reports a window not yet mapped as minimised: only a window
          // once shown can be minimised.
          if (e.window.event == SDL_WINDOWEVENT_SHOWN) shown_ = true;
          if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && shown_) hold(true);
          if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) hold(false);
          break;
        case SDL_KEYUP:
          if (e.key.keysym.sym == SDLK_SPACE) in.SetRevealKey(false);
          break;
        case SDL_FINGERDOWN:
          in.FingerDown(static_cast<long long>(e.tfinger.fingerId));
          break;
        case SDL_FINGERUP:
          in.FingerUp(static_cast<long long>(e.tfinger.fingerId));
          break;
        case SDL_KEYDOWN:
          if (e.key.repeat) break;
          if (e.key.keysym.sym == SDLK_SPACE) {
            in.SetRevealKey(true);
          } else if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
            in.PressBack();
          } else if (e.key.keysym.sym == SDLK_F11) {
            const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
            SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
          }
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (pointer && e.button.button == SDL_BUTTON_LEFT)
            in.Post({PointerEvent::Kind::Down, toCanvas(e.button.x, e.button.y)});
          break;
        case SDL_MOUSEBUTTONUP:
          if (pointer && e.button.button == SDL_BUTTON_LEFT)
            in.Post({PointerEvent::Kind::Up, toCanvas(e.button.x, e.button.y)});
          break;
        case SDL_MOUSEMOTION:
          if (pointer && (e.motion.state & SDL_BUTTON_LMASK))
            in.Post({PointerEvent::Kind::Move, toCanvas(e.motion.x, e.motion.y)});
          break;
        default:
          break;
      }
    }
  }

  void hold(bool held) {
    if (held == held_) return;
    held_ = held;
    engine_.Sound().SetPaused(held);
    Log::Info(held ? "window minimised: the game holds" : "window shown: the game goes on");
  }

  void pace() {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 period = freq / kStepsPerSecond;
    const Uint64 now = SDL_GetPerformanceCounter();
    const Uint64 due = last_ + period;
    if (now < due) SDL_Delay(static_cast<Uint32>((due - now) * 1000 / freq));
    // A slow frame does not make the next ones hurry.
    last_ = std::max(due, SDL_GetPerformanceCounter() - period);
  }

  Engine& engine_;
  const AppOptions& options_;
  FrameDrawer drawer_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::unique_ptr<SoftwareRenderer> canvas_;
  SDL_Rect viewport_{0, 0, 1, 1};
  float pointScale_ = 1;
  bool layoutDue_ = true;
  std::map<std::string, std::string> printedLayout_;
  long drawn_ = 0;
  Uint64 last_ = 0;
  bool held_ = false;
  bool shown_ = false;
};

}  // namespace

int RunWindowed(Engine& engine, const AppOptions& o, ScriptRunner& runner) {
  Window window(engine, o);
  if (std::string error = window.Open(); !error.empty()) {
    std::fprintf(stderr,
                 "escape: cannot open a window (%s).\n"
                 "Run with --headless to play without a window, e.g. escape --headless --script FILE\n",
                 error.c_str());
    return 2;
  }
  if (!o.screenshotDir.empty()) {
    runner.screenshotDir = o.screenshotDir;
    // A shot shows the state reached; the window's own cross-fade goes on.
    runner.screenshot = [&](const std::string& path) {
      window.Drawer().EnableCrossFades(false);
      std::string error = SaveScreenshot(engine, window.Drawer(), path);
      window.Drawer().EnableCrossFades(true);
      return error;
    };
  }
  // The scene loaded at start-up is on screen before the first step.
  window.Present();
  if (!o.script.empty()) {
    runner.stepFrame = [&] { window.Frame(true); };
    const int failures = runner.RunFile(o.script);
    return failures ? 1 : engine.ExitCode();
  }
  while (!engine.QuitRequested()) window.Frame(false);
  return engine.ExitCode();
}

}  // namespace eng
