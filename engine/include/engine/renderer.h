// Drawing: a Renderer target, the software renderer on an SDL surface (the
// window presents its pixels; screenshots save them), the sprite cache and
// the frame drawer that walks the scene in hierarchy order.
//
// Pixels are premultiplied ARGB (0xAARRGGBB). Canvas coordinates (720 x
// 1280, origin at the centre, y up) map onto the whole target, so a target
// of 1080 x 1920 draws the same frame 1.5 times as sharp.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

struct SDL_Surface;

namespace eng {

class Engine;

struct Bitmap {
  int w = 0, h = 0;
  std::vector<std::uint32_t> px;  // premultiplied ARGB, row-major
  // Per row: the columns [x0, x1) outside which it is transparent, and
  // whether every pixel between is opaque (then the row is copied).
  struct Span {
    int x0 = 0, x1 = 0;
    bool opaque = false;
  };
  std::vector<Span> spans;  // empty: every row spans the width, not opaque
  void ComputeSpans();
  std::size_t Bytes() const { return px.size() * sizeof(std::uint32_t) + spans.size() * sizeof(Span); }
};

// Target pixels [x0, x1) x [y0, y1).
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  long long Area() const { return Empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
  PixelRect Intersect(const PixelRect& o) const;
  PixelRect Union(const PixelRect& o) const;  // the box holding both
  bool Overlaps(const PixelRect& o) const { return !Intersect(o).Empty(); }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A parallelogram in target pixels: source pixel (s, t) lands at
// origin + du * s + dv * t. Without an image the parallelogram of
// srcW x srcH steps is filled with the tint.
struct Quad {
  const Bitmap* image = nullptr;
  float srcW = 1, srcH = 1;
  Vec2 origin, du{1, 0}, dv{0, 1};
  Color tint;  // straight alpha; multiplies the image
  // The pixels drawing it may touch.
  PixelRect Bounds(int targetW, int targetH) const;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void Clear(Color c) = 0;
  virtual void Draw(const Quad& q) = 0;
  // Clear and Draw change only the pixels inside clip (null: the whole
  // target); a pixel inside comes out exactly as without a clip.
  virtual void SetClip(const PixelRect* clip) {}
  // A value that changes whenever the target's pixels may have changed, and
  // is never the same for two targets; 0 when the target cannot tell (then
  // every frame is drawn whole on it).
  virtual std::uint64_t Version() const { return 0; }
};

class SoftwareRenderer : public Renderer {
 public:
  SoftwareRenderer(int width, int height);
  ~SoftwareRenderer() override;
  SoftwareRenderer(const SoftwareRenderer&) = delete;
  SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

  int Width() const override { return w_; }
  int Height() const override { return h_; }
  void Clear(Color c) override;
  void Draw(const Quad& q) override;
  void SetClip(const PixelRect* clip) override;
  std::uint64_t Version() const override { return version_; }

  SDL_Surface* Surface() const { return surface_; }
  std::uint32_t Pixel(int x, int y) const;  // 0xAARRGGBB
  // A copy of what the target holds now.
  std::shared_ptr<Bitmap> Snapshot() const;
  // Empty on success, else why not. Encoded fast (the lowest compression
  // level); the pixels are exactly the target's.
  std::string SavePNG(const std::filesystem::path& file) const;

 private:
  void changed();
  void blit(const Quad& q, int x0, int y0);
  void fillRect(const Quad& q);
  void general(const Quad& q);
  int w_, h_;
  SDL_Surface* surface_;
  std::uint32_t* px_;
  int stride_;  // in pixels
  PixelRect clip_;
  std::uint64_t version_ = 0;
};

// Sprites rasterised at the size they are drawn, kept by (path, size) in
// memory and, when a disk cache is set, on disk.
//
// Memory: least recently used sprites are evicted once their bytes pass the
// budget, but never one that the frame being drawn uses (BeginFrame starts
// a frame). The budget is fixed, or sized from the largest target drawn.
//
// Work: each sprite file is read once; the misses of a frame are
// rasterised (or read from the disk cache) together on a few threads, and
// Preload starts that work ahead, while a scene is still being set up.
//
// Disk cache: an entry is keyed by the file's content and the drawn size;
// a damaged, foreign or stale entry is ignored and written anew. Entries are
// written to a temporary file and renamed into place, never through a link.
class SpriteCache {
 public:
  struct Key {
    std::string path;  // relative to sprites/, without extension
    int w = 0, h = 0;
    friend bool operator==(const Key&, const Key&) = default;
  };

  // budgetBytes 0: sized from the targets drawn (FitBudgetTo).
  explicit SpriteCache(std::filesystem::path spritesDir, std::size_t budgetBytes = 0);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // The bitmap at exactly w x h; null when the sprite cannot be read (logged
  // once per path).
  std::shared_ptr<const Bitmap> Get(const std::string& path, int w, int h);
  // Makes every key ready, the missing ones in parallel, and waits.
  void Prefetch(const std::vector<Key>& keys);
  // Starts making the missing keys ready and returns at once.
  void Preload(const std::vector<Key>& keys);
  // Rasterises the keys the disk cache lacks into it, on the spare threads
  // when nothing else waits, keeping nothing in memory: sprites a scene may
  // show later (needs a disk cache and a thread to spare). The work starts
  // with a frame begun a moment later, so a first frame never waits on it.
  void WarmAhead(const std::vector<Key>& keys);
  // Natural size of the picture (SVG width/height or viewBox; PNG pixels).
  Vec2 NaturalSize(const std::string& path);

  // A new frame: the sprites it uses stay until the next one begins.
  void BeginFrame();
  // An automatic budget grows to hold this many screens of the largest
  // target (a room view is about half a screen).
  static constexpr int kScreensKept = 8;
  void FitBudgetTo(int targetW, int targetH);

  // Keeps rasterised sprites in dir (created when missing); empty: none.
  // The least recently used entries past kDiskCacheBytes go, on a thread.
  void UseDiskCache(const std::filesystem::path& dir);
  static constexpr std::uintmax_t kDiskCacheBytes = 512ull << 20;
  // The same at once, down to maxBytes.
  void PruneDiskCache(std::uintmax_t maxBytes);
  // $XDG_CACHE_HOME/APP_ID/sprites, else ~/.cache/APP_ID/sprites.
  static std::filesystem::path DefaultDiskCacheDir();

  std::size_t Bytes() const;
  std::size_t Count() const;
  std::size_t Rasterised() const;  // sprites rasterised (or tried) so far
  std::size_t DiskHits() const;    // sprites read back from the disk cache
  std::size_t Budget() const;
  // Threads that rasterise (default 4; 1 rasterises in turn on the caller).
  void SetRasterThreads(unsigned n);
  void Clear();

  // Rasterises one sprite file without caching (tools, benchmarks).
  static std::shared_ptr<Bitmap> Load(const std::filesystem::path& file, int w, int h, std::string* error = nullptr);

 private:
  struct State;
  std::unique_ptr<State> s_;
};

class TextCache;

// One thing a frame draws, before anything is rasterised: the local
// rectangle of its element, where the element sits (world), its tint, and
// the sprite at its drawn size or the text. Two frames with equal lists draw
// equal pixels.
struct DrawItem {
  enum class Kind { Sprite, Solid, Text } kind = Kind::Solid;
  Affine world;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // local rectangle
  Color tint;
  SpriteCache::Key sprite;
  struct Text {
    std::string text;
    int px = 32;  // font size in target pixels
    bool bold = false;
    int align = 0;  // TextAlign
    bool wrap = true;
    int w = 0, h = 0;  // the element rectangle in target pixels
    friend bool operator==(const Text&, const Text&) = default;
  } text;
  // The axis-aligned box the item covers on a target of w x h pixels.
  void Bounds(int w, int h, float& left, float& top, float& right, float& bottom) const;
};
bool operator==(const DrawItem& a, const DrawItem& b);

// What one Draw changed on its target: nothing (it already showed the
// frame), or these rectangles (the whole target after a resize, a change of
// the target by someone else, or during a cross-fade).
struct DrawnRegion {
  std::vector<PixelRect> rects;
  bool Empty() const { return rects.empty(); }
  long long Area() const;
};

// Draws every root in drawing order: images (sprite or plain tint), texts,
// pressed buttons darkened, panel-group opacity multiplied down the tree.
//
// A frame equal to the one this drawer drew last on the same target, with
// the target unchanged since, draws nothing; otherwise only the rectangles
// where the two frames differ are drawn again. Either way the target ends
// up with exactly the pixels a whole redraw would give.
//
// With cross-fades on (the window; headless shots with the setting
// shots.crossfade), an Engine::CrossFade request blends the frame this
// drawer drew just before it, fading, over the frames that follow. Other
// users (tools that compare frames) keep them off, the default.
class FrameDrawer {
 public:
  // spriteBudgetBytes 0: the sprite cache is sized from the targets drawn.
  explicit FrameDrawer(std::filesystem::path assetRoot, std::size_t spriteBudgetBytes = 0);
  ~FrameDrawer();
  DrawnRegion Draw(Renderer& target, Engine& engine);
  // What Draw would draw on a target of w x h pixels, in order, without
  // rasterising anything (tools compare frames this way).
  std::vector<DrawItem> Collect(Engine& engine, int w, int h);
  // Starts rasterising the sprites that the shown nodes draw on a w x h
  // target, panel groups taken as opaque, without waiting (a scene being
  // set up: its groups may still fade in); then, behind them, every other
  // sprite the active scene names, at the size of the node that names it,
  // into the disk cache.
  void Preload(Engine& engine, int w, int h);
  SpriteCache& Sprites() { return *sprites_; }
  // Whether a font was found; text is skipped (and logged once) without one.
  bool HasFont() const;
  void EnableCrossFades(bool on) { crossFades_ = on; }
  bool CrossFading() const { return ghost_ != nullptr; }
  // The 720 x 1280 target screenshots are drawn on, kept from one to the
  // next so that a cross-fade finds the frame before it.
  SoftwareRenderer& ShotTarget();

 private:
  void blendGhost(Renderer& target, Engine& engine);
  TextCache& texts() const;

  std::unique_ptr<SpriteCache> sprites_;
  mutable std::unique_ptr<TextCache> texts_;
  std::unique_ptr<SoftwareRenderer> shotTarget_;
  bool crossFades_ = false;
  std::shared_ptr<Bitmap> ghost_;  // the picture fading out
  long long ghostRequest_ = -1;    // the request it answers
  double ghostStart_ = 0;
  float ghostSeconds_ = 0;
  const Renderer* lastTarget_ = nullptr;  // what was drawn last, and when
  long long lastFrame_ = -1;
  // What each target got last: its version after the draw, the items and
  // the pixels each covered. Kept for the two targets of a window back end
  // (its canvas and the screenshots').
  struct Drawn {
    std::uint64_t version = 0;
    int w = 0, h = 0;
    bool ghost = false;  // a cross-fade was blended over it
    std::vector<DrawItem> items;
    std::vector<PixelRect> bounds;
  };
  std::vector<Drawn> drawn_;
};

// Canvas point to target pixel, and back.
Vec2 CanvasToPixel(Vec2 canvas, int width, int height);
Vec2 PixelToCanvas(Vec2 pixel, int width, int height);

// Writes frames as PNG files on threads of its own, so a walk that shoots
// after every tap does not wait for the encoding: Save copies the frame and
// returns. A failed write is told by a later Save or by Finish.
class ShotWriter {
 public:
  explicit ShotWriter(unsigned threads = 2);
  ~ShotWriter();  // finishes every write
  ShotWriter(const ShotWriter&) = delete;
  ShotWriter& operator=(const ShotWriter&) = delete;
  // Why earlier writes failed, or empty.
  std::string Save(const SoftwareRenderer& frame, const std::filesystem::path& file);
  // Waits for every write; why those not told yet failed, or empty.
  std::string Finish();

 private:
  struct State;
  std::unique_ptr<State> s_;
};

// Draws the current frame offscreen at 720 x 1280 and writes it as PNG, at
// once or through writer. Empty on success, else why not (with a writer:
// why earlier writes failed).
std::string SaveScreenshot(Engine& engine, FrameDrawer& drawer, const std::filesystem::path& file,
                           ShotWriter* writer = nullptr);

}  // namespace eng
