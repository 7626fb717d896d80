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
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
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

// A parallelogram in target pixels: source pixel (s, t) lands at
// origin + du * s + dv * t. Without an image the parallelogram of
// srcW x srcH steps is filled with the tint.
struct Quad {
  const Bitmap* image = nullptr;
  float srcW = 1, srcH = 1;
  Vec2 origin, du{1, 0}, dv{0, 1};
  Color tint;  // straight alpha; multiplies the image
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void Clear(Color c) = 0;
  virtual void Draw(const Quad& q) = 0;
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

  SDL_Surface* Surface() const { return surface_; }
  std::uint32_t Pixel(int x, int y) const;  // 0xAARRGGBB
  // A copy of what the target holds now.
  std::shared_ptr<Bitmap> Snapshot() const;
  // Empty on success, else why not.
  std::string SavePNG(const std::filesystem::path& file) const;

 private:
  void blit(const Quad& q, int x0, int y0);
  void fillRect(const Quad& q);
  void general(const Quad& q);
  int w_, h_;
  SDL_Surface* surface_;
  std::uint32_t* px_;
  int stride_;  // in pixels
};

// Sprites rasterised at the size they are drawn, kept by (path, size) and
// evicted least recently used once their bytes pass the budget. A frame's
// misses are rasterised together on a few threads (Prefetch), on the frame
// that first draws them: nothing is rasterised at scene load.
class SpriteCache {
 public:
  struct Key {
    std::string path;  // relative to sprites/, without extension
    int w = 0, h = 0;
    friend bool operator==(const Key&, const Key&) = default;
  };

  SpriteCache(std::filesystem::path spritesDir, std::size_t budgetBytes = 48u << 20);
  ~SpriteCache();

  // The bitmap at exactly w x h; null when the sprite cannot be read (logged
  // once per path).
  std::shared_ptr<const Bitmap> Get(const std::string& path, int w, int h);
  // Rasterises the keys not cached yet, in parallel.
  void Prefetch(const std::vector<Key>& keys);
  // Natural size of the picture (SVG width/height or viewBox; PNG pixels).
  Vec2 NaturalSize(const std::string& path);

  std::size_t Bytes() const;
  std::size_t Count() const;
  std::size_t Rasterised() const { return rasterised_; }  // misses so far
  std::size_t Budget() const { return budget_; }
  // Threads a Prefetch may use (default 4; 1 rasterises in turn).
  void SetRasterThreads(unsigned n) { threads_ = n ? n : 1; }
  void Clear();

  // Rasterises one sprite file without caching (tools, benchmarks).
  static std::shared_ptr<Bitmap> Load(const std::filesystem::path& file, int w, int h, std::string* error = nullptr);

 private:
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    std::shared_ptr<const Bitmap> bitmap;
    std::list<Key>::iterator lru;
  };
  std::filesystem::path fileOf(const std::string& path) const;
  void insert(const Key& k, std::shared_ptr<const Bitmap> b);

  std::filesystem::path dir_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::size_t rasterised_ = 0;
  unsigned threads_ = 4;
  std::list<Key> lru_;  // front: most recent
  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::unordered_map<std::string, Vec2> natural_;
  std::unordered_map<std::string, bool> failed_;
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

// Draws every root in drawing order: images (sprite or plain tint), texts,
// pressed buttons darkened, panel-group opacity multiplied down the tree.
//
// With cross-fades on (the window; headless shots with the setting
// shots.crossfade), an Engine::CrossFade request blends the frame this
// drawer drew just before it, fading, over the frames that follow. Other
// users (tools that compare frames) keep them off, the default.
class FrameDrawer {
 public:
  explicit FrameDrawer(std::filesystem::path assetRoot, std::size_t spriteBudgetBytes = 48u << 20);
  ~FrameDrawer();
  void Draw(Renderer& target, Engine& engine);
  // What Draw would draw on a target of w x h pixels, in order, without
  // rasterising anything (tools compare frames this way).
  std::vector<DrawItem> Collect(Engine& engine, int w, int h);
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

  std::unique_ptr<SpriteCache> sprites_;
  std::unique_ptr<TextCache> texts_;
  std::unique_ptr<SoftwareRenderer> shotTarget_;
  bool crossFades_ = false;
  std::shared_ptr<Bitmap> ghost_;  // the picture fading out
  long long ghostRequest_ = -1;    // the request it answers
  double ghostStart_ = 0;
  float ghostSeconds_ = 0;
  const Renderer* lastTarget_ = nullptr;  // what was drawn last, and when
  long long lastFrame_ = -1;
};

// Canvas point to target pixel, and back.
Vec2 CanvasToPixel(Vec2 canvas, int width, int height);
Vec2 PixelToCanvas(Vec2 pixel, int width, int height);

// Draws the current frame offscreen at 720 x 1280 and writes it as PNG.
// Empty on success, else why not.
std::string SaveScreenshot(Engine& engine, FrameDrawer& drawer, const std::filesystem::path& file);

}  // namespace eng
