// The desktop window: the software renderer draws the 720 x 1280 canvas at
// the largest size that fits the window's pixels, letterboxed, and the
// window's own pixel buffer shows it (no GPU context: the pixels are made
// in software anyway, and a GL driver costs start-up time and memory).
// Mouse and touch are one pointer (SDL turns touches into mouse events);
// Escape and the phone's back key are the back key; F11 toggles full
// screen.
//
// Frames: the engine steps every 1/60 s; a frame is drawn, copied and shown
// only where its picture changed (FrameDrawer), and between steps the loop
// sleeps. While the window is minimised or hidden nothing steps, nothing is
// drawn and sound is paused: the game's clock stands still, so sequences
// and tweens go on where they were, and the first frame after it shows at
// once without catching up.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <map>
#include <memory>
#include <string>

#include "engine/app.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/scene_manager.h"
#include "engine/script.h"
#include "engine/sequence.h"
#include "engine/sound.h"
#include "engine/sound_mixer.h"
#include "engine/ui.h"

namespace eng {

namespace {

class Window {
 public:
  Window(Engine& engine, const AppOptions& o) : engine_(engine), options_(o), drawer_(engine.AssetRoot()) {
    drawer_.EnableCrossFades(true);
    drawer_.Sprites().UseDiskCache(o.spriteCacheDir);
  }
  ~Window() {
    engine_.Scenes().afterActivation = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  std::string Open() {
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // The window's pixels come straight from the canvas: no GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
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
    if (std::string error = relayout(); !error.empty()) return error;
    // Each scene's sprites start rasterising as soon as its nodes are
    // shown, while the rest of its load runs.
    engine_.Scenes().afterActivation = [this] { drawer_.Preload(engine_, canvas_->Width(), canvas_->Height()); };
    last_ = SDL_GetPerformanceCounter();
    return {};
  }

  // One frame: events, one engine step, the changed part of the picture,
  // then a sleep until the next 1/60 s. During a script the player's pointer
  // is ignored.
  void Frame(bool script) {
    pumpEvents(!script);
    while (paused_ && !engine_.QuitRequested()) waitWhilePaused(!script);
    if (engine_.QuitRequested()) return;
    engine_.Step();
    Present();
    pace();
  }

  void Present() {
    DrawnRegion region = drawer_.Draw(*canvas_, engine_);
    if (bordersDue_) {
      // After a resize the letterbox is painted and the whole window shown.
      SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
      region.rects = {{0, 0, canvas_->Width(), canvas_->Height()}};
    }
    if (!region.Empty()) {
      show(region);
      ++presented_;
      lastPresented_ = engine_.FrameCount();
    }
    bordersDue_ = false;
    ++frames_;
    if (!options_.printLayout.empty()) printLayout();
    if (options_.frames >= 0 && frames_ >= options_.frames) engine_.Quit(engine_.ExitCode());
  }

  FrameDrawer& Drawer() { return drawer_; }

  void ReportFrames() const {
    if (options_.reportFrames)
      std::printf("frames %ld presented %ld last-presented-at-step %lld\n", frames_, presented_, lastPresented_);
  }

 private:
  // Copies the changed rectangles of the canvas into the window's pixels
  // and shows them.
  void show(const DrawnRegion& region) {
    SDL_Surface* src = canvas_->Surface();
    std::vector<SDL_Rect> rects;
    const bool sameLayout = surface_->format->BytesPerPixel == 4 && surface_->format->Rmask == 0x00FF0000u &&
                            surface_->format->Gmask == 0x0000FF00u && surface_->format->Bmask == 0x000000FFu;
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    for (const PixelRect& r : region.rects) {
      SDL_Rect from{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
      SDL_Rect to{viewport_.x + r.x0, viewport_.y + r.y0, from.w, from.h};
      if (sameLayout) {
        // XRGB and ARGB share their bytes; the alpha byte is ignored.
        for (int y = 0; y < from.h; ++y)
          std::memcpy(static_cast<char*>(surface_->pixels) + (to.y + y) * surface_->pitch + to.x * 4,
                      static_cast<const char*>(src->pixels) + (from.y + y) * src->pitch + from.x * 4,
                      static_cast<std::size_t>(from.w) * 4);
      } else {
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(src, &from, surface_, &to);
      }
      rects.push_back(to);
    }
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    if (bordersDue_)
      SDL_UpdateWindowSurface(window_);
    else
      SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
  }

  std::string relayout() {
    surface_ = SDL_GetWindowSurface(window_);
    if (!surface_) return SDL_GetError();
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const int dw = surface_->w, dh = surface_->h;
    pointScale_ = ww > 0 ? static_cast<float>(dw) / ww : 1.0f;
    const float s = std::min(dw / kCanvasWidth, dh / kCanvasHeight);
    const int vw = std::max(1, std::min(dw, static_cast<int>(std::lround(kCanvasWidth * s))));
    const int vh = std::max(1, std::min(dh, static_cast<int>(std::lround(kCanvasHeight * s))));
    viewport_ = {(dw - vw) / 2, (dh - vh) / 2, vw, vh};
    if (!canvas_ || canvas_->Width() != vw || canvas_->Height() != vh) canvas_ = std::make_unique<SoftwareRenderer>(vw, vh);
    bordersDue_ = true;
    layoutDue_ = true;
    return {};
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

  void setPaused(bool paused) {
    // X11 reports a window not yet mapped as minimised: only a window once
    // shown can be minimised.
    if (paused && !shown_) return;
    if (paused == paused_) return;
    paused_ = paused;
    Log::Info(paused ? "window minimised: the game holds" : "window shown: the game goes on");
    engine_.Sound().SetPaused(paused);
    // Back from a pause the clock starts afresh: no steps to catch up.
    if (!paused) last_ = SDL_GetPerformanceCounter();
    if (options_.reportFrames) {
      std::printf("%s at step %lld\n", paused ? "paused" : "resumed", engine_.FrameCount());
      std::fflush(stdout);
    }
  }

  // Sleeps until an event comes, and handles it.
  void waitWhilePaused(bool pointer) {
    SDL_Event e;
    if (SDL_WaitEvent(&e)) handle(e, pointer);
    pumpEvents(pointer);
  }

  void pumpEvents(bool pointer) {
    for (SDL_Event e; SDL_PollEvent(&e);) handle(e, pointer);
  }

  void handle(const SDL_Event& e, bool pointer) {
    Input& in = engine_.GetInput();
    switch (e.type) {
      case SDL_QUIT:
        engine_.Quit(engine_.ExitCode());
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (std::string error = relayout(); !error.empty()) LogError("window: {}", error);
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            setPaused(true);
            break;
          case SDL_WINDOWEVENT_SHOWN:
            shown_ = true;
            setPaused(false);
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
            setPaused(false);
            break;
          case SDL_WINDOWEVENT_EXPOSED:
            // The window system lost what it showed: the canvas still holds it.
            if (!paused_ && surface_) SDL_UpdateWindowSurface(window_);
            break;
          default:
            break;
        }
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
  SDL_Surface* surface_ = nullptr;  // the window's pixels (SDL owns it)
  std::unique_ptr<SoftwareRenderer> canvas_;
  SDL_Rect viewport_{0, 0, 1, 1};
  float pointScale_ = 1;
  bool bordersDue_ = true;
  bool layoutDue_ = true;
  bool paused_ = false;
  std::map<std::string, std::string> printedLayout_;
  long frames_ = 0;
  long presented_ = 0;
  long long lastPresented_ = -1;
  Uint64 last_ = 0;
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
  std::unique_ptr<ShotWriter> shots;
  if (!o.screenshotDir.empty()) {
    runner.screenshotDir = o.screenshotDir;
    shots = std::make_unique<ShotWriter>();
    // A shot shows the state reached; the window's own cross-fade goes on.
    runner.screenshot = [&](const std::string& path) {
      window.Drawer().EnableCrossFades(false);
      std::string error = SaveScreenshot(engine, window.Drawer(), path, shots.get());
      window.Drawer().EnableCrossFades(true);
      return error;
    };
  }
  // The first scene loads once the window is open, so its sprites start
  // rasterising at the window's size; meanwhile the audio device opens on a
  // thread of its own (SDL's video is set up and left alone there), and its
  // player takes over once the first frame is on screen: sounds played
  // before (none, in a first frame) keep their place in the history.
  std::string soundWhy;
  std::future<std::unique_ptr<SoundPlayer>> sound = std::async(
      std::launch::async, [dir = engine.AssetRoot() / "sounds", &soundWhy] { return OpenMixerSoundPlayer(dir, &soundWhy); });
  const int loaded = LoadStartScene(engine, o);
  // The scene loaded at start-up is on screen before the first step.
  if (loaded == 0) window.Present();
  UseSound(engine, sound.get(), soundWhy);
  if (loaded != 0) return loaded;
  int rc = 0;
  if (!o.script.empty()) {
    runner.stepFrame = [&] { window.Frame(true); };
    const int failures = runner.RunFile(o.script) + FinishScreenshots(shots.get(), o.script);
    rc = failures ? 1 : engine.ExitCode();
  } else {
    while (!engine.QuitRequested()) window.Frame(false);
    rc = engine.ExitCode();
  }
  window.ReportFrames();
  return rc;
}

}  // namespace eng
