// The frame drawer: one pass collects what each visible element draws (in
// hierarchy order); that list is compared with the one drawn last on the
// same target, and only where they differ is anything rasterised and drawn.
#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/scene_manager.h"
#include "engine/ui.h"
#include "text_cache.h"

namespace eng {

namespace {

// A pressed button's image is drawn darker, as on a phone.
constexpr float kPressedShade = 0.78f;
// Past this many separate rectangles a frame draws their bounding box.
constexpr std::size_t kMaxRects = 8;
// A frame whose changes cover more than this share of the target is drawn
// whole (one pass over the items is cheaper than several).
constexpr double kWholeShare = 0.6;

float columnLength(const Affine& m, int c) { return Vec3{m.m[c], m.m[3 + c], m.m[6 + c]}.Length(); }

struct Collector {
  SpriteCache& sprites;
  float sx, sy;  // target pixels per canvas unit
  // Looking ahead (a scene being set up): panel groups that will fade in
  // count as opaque.
  bool ahead = false;
  std::vector<DrawItem> items;
  std::vector<SpriteCache::Key> keys;

  void walk(const Node& n, const Affine& parent, float alpha) {
    if (!n.ActiveInHierarchy()) return;
    const Affine world = parent * n.LocalMatrix();
    if (auto* g = n.GetComponent<PanelGroup>(); g && g->enabled && !ahead) alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
    if (alpha <= 0.002f) return;
    const float x0 = -n.pivot.x * n.size.x, x1 = (1 - n.pivot.x) * n.size.x;
    const float y0 = -n.pivot.y * n.size.y, y1 = (1 - n.pivot.y) * n.size.y;
    const bool hasArea = n.size.x > 0 && n.size.y > 0;
    const float pw = columnLength(world, 0) * n.size.x * sx, ph = columnLength(world, 1) * n.size.y * sy;
    for (auto& c : n.Components()) {
      if (!c->enabled || !hasArea) continue;
      if (auto* img = dynamic_cast<const Image*>(c.get())) {
        Color tint = img->color;
        tint.a *= alpha;
        if (auto* b = n.GetComponent<Button>(); b && b->enabled && b->pressed && b->interactable) {
          tint.r *= kPressedShade;
          tint.g *= kPressedShade;
          tint.b *= kPressedShade;
        }
        if (tint.a <= 0.002f) continue;
        DrawItem it;
        it.kind = img->sprite.Empty() ? DrawItem::Kind::Solid : DrawItem::Kind::Sprite;
        it.world = world;
        it.x0 = x0, it.y0 = y0, it.x1 = x1, it.y1 = y1;
        it.tint = tint;
        if (it.kind == DrawItem::Kind::Sprite) {
          float w = pw, h = ph;
          if (img->preserveAspect) {
            const Vec2 nat = sprites.NaturalSize(img->sprite.path);
            if (nat.x > 0 && nat.y > 0) {
              const float s = std::min(pw / nat.x, ph / nat.y);
              w = nat.x * s;
              h = nat.y * s;
              const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
              const float hw = (x1 - x0) * (w / pw) / 2, hh = (y1 - y0) * (h / ph) / 2;
              it.x0 = cx - hw, it.x1 = cx + hw, it.y0 = cy - hh, it.y1 = cy + hh;
            }
          }
          it.sprite = {img->sprite.path, std::max(1, static_cast<int>(std::lround(w))),
                       std::max(1, static_cast<int>(std::lround(h)))};
          keys.push_back(it.sprite);
        }
        items.push_back(std::move(it));
      } else if (auto* txt = dynamic_cast<const Text*>(c.get())) {
        Color tint = txt->color;
        tint.a *= alpha;
        if (tint.a <= 0.002f || txt->text.empty()) continue;
        DrawItem it;
        it.kind = DrawItem::Kind::Text;
        it.world = world;
        it.x0 = x0, it.y0 = y0, it.x1 = x1, it.y1 = y1;
        it.tint = tint;
        it.text.text = txt->text;
        it.text.px = std::max(1, static_cast<int>(std::lround(txt->fontSize * columnLength(world, 1) * sy)));
        it.text.bold = txt->bold;
        it.text.align = static_cast<int>(txt->alignment);
        it.text.wrap = txt->wrap;
        it.text.w = std::max(1, static_cast<int>(std::lround(pw)));
        it.text.h = std::max(1, static_cast<int>(std::lround(ph)));
        items.push_back(std::move(it));
      }
    }
    for (auto& child : n.Children()) walk(*child, world, alpha);
  }
};

// Where a drawn item lands: the quad (its image filled in when drawn) and
// the text block behind it.
struct Placed {
  Quad quad;
  std::shared_ptr<const Bitmap> text;
  PixelRect bounds;
};

Placed place(const DrawItem& it, TextCache& texts, int W, int H) {
  const float sx = W / kCanvasWidth, sy = H / kCanvasHeight;
  const Affine& m = it.world;
  // Local point to target pixel: the orthographic view drops z.
  auto pixel = [&](float x, float y) {
    const Vec3 w = m.Apply({x, y, 0});
    return CanvasToPixel({w.x, w.y}, W, H);
  };
  const Vec2 ax{m.m[0] * sx, -m.m[3] * sy};  // one local unit along x, in pixels
  const Vec2 ay{-m.m[1] * sx, m.m[4] * sy};  // one local unit down, in pixels
  Placed p;
  Quad& q = p.quad;
  q.tint = it.tint;
  switch (it.kind) {
    case DrawItem::Kind::Solid:
      q.origin = pixel(it.x0, it.y1);
      q.du = ax * (it.x1 - it.x0);
      q.dv = ay * (it.y1 - it.y0);
      break;
    case DrawItem::Kind::Sprite:
      // A sprite's bitmap is exactly the size in its key.
      q.srcW = static_cast<float>(it.sprite.w);
      q.srcH = static_cast<float>(it.sprite.h);
      q.origin = pixel(it.x0, it.y1);
      q.du = ax * ((it.x1 - it.x0) / q.srcW);
      q.dv = ay * ((it.y1 - it.y0) / q.srcH);
      break;
    case DrawItem::Kind::Text: {
      TextCache::Request request{it.text.text, it.text.px, it.text.bold, static_cast<TextAlign>(it.text.align),
                                 it.text.wrap, it.text.w, it.text.h};
      TextCache::Block b = texts.Get(request);
      if (!b.bitmap) return p;  // nothing drawn, nothing covered
      p.text = b.bitmap;
      q.image = b.bitmap.get();
      q.srcW = static_cast<float>(b.bitmap->w);
      q.srcH = static_cast<float>(b.bitmap->h);
      const float lx = (it.x1 - it.x0) / it.text.w, ly = (it.y1 - it.y0) / it.text.h;
      q.origin = pixel(it.x0, it.y1 - b.top * ly);
      q.du = ax * lx;
      q.dv = ay * ly;
      break;
    }
  }
  p.bounds = q.Bounds(W, H);
  return p;
}

// The rectangles where two lists of items may draw different pixels: a
// pixel outside all of them is covered by the same items, in the same
// order, in both. The common start and end of the lists are skipped; of a
// middle of equal length the pairs that differ count, else the whole
// middle of both.
std::vector<PixelRect> changedRects(const std::vector<DrawItem>& was, const std::vector<PixelRect>& wasBounds,
                                    const std::vector<DrawItem>& now, const std::vector<PixelRect>& nowBounds) {
  std::size_t head = 0;
  while (head < was.size() && head < now.size() && was[head] == now[head]) ++head;
  std::size_t tail = 0;
  while (tail < was.size() - head && tail < now.size() - head &&
         was[was.size() - 1 - tail] == now[now.size() - 1 - tail])
    ++tail;
  std::vector<PixelRect> out;
  auto add = [&](const PixelRect& r) {
    if (!r.Empty()) out.push_back(r);
  };
  const std::size_t wasEnd = was.size() - tail, nowEnd = now.size() - tail;
  if (wasEnd - head == nowEnd - head) {
    for (std::size_t i = head; i < wasEnd; ++i)
      if (!(was[i] == now[i])) add(wasBounds[i].Union(nowBounds[i]));
  } else {
    for (std::size_t i = head; i < wasEnd; ++i) add(wasBounds[i]);
    for (std::size_t i = head; i < nowEnd; ++i) add(nowBounds[i]);
  }
  return out;
}

// Overlapping rectangles become their box, until none overlap; too many
// become one.
std::vector<PixelRect> merged(std::vector<PixelRect> rects) {
  for (bool again = true; again;) {
    again = false;
    for (std::size_t i = 0; i < rects.size() && !again; ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j)
        if (rects[i].Overlaps(rects[j])) {
          rects[i] = rects[i].Union(rects[j]);
          rects.erase(rects.begin() + static_cast<long>(j));
          again = true;
          break;
        }
  }
  if (rects.size() > kMaxRects) {
    PixelRect all;
    for (auto& r : rects) all = all.Union(r);
    rects = {all};
  }
  return rects;
}

}  // namespace

long long DrawnRegion::Area() const {
  long long a = 0;
  for (auto& r : rects) a += r.Area();
  return a;
}

void DrawItem::Bounds(int w, int h, float& left, float& top, float& right, float& bottom) const {
  left = top = 1e30f;
  right = bottom = -1e30f;
  for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}}) {
    const Vec3 c = world.Apply({x, y, 0});
    const Vec2 p = CanvasToPixel({c.x, c.y}, w, h);
    left = std::min(left, p.x), right = std::max(right, p.x);
    top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  }
}

bool operator==(const DrawItem& a, const DrawItem& b) {
  return a.kind == b.kind && a.world.m == b.world.m && a.world.t.x == b.world.t.x && a.world.t.y == b.world.t.y &&
         a.world.t.z == b.world.t.z && a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1 &&
         a.tint == b.tint && a.sprite == b.sprite && a.text == b.text;
}

FrameDrawer::FrameDrawer(std::filesystem::path assetRoot, std::size_t spriteBudgetBytes)
    : sprites_(std::make_unique<SpriteCache>(assetRoot / "sprites", spriteBudgetBytes)) {
  StartFindingFonts();
}

FrameDrawer::~FrameDrawer() = default;

TextCache& FrameDrawer::texts() const {
  if (!texts_) texts_ = std::make_unique<TextCache>();
  return *texts_;
}

bool FrameDrawer::HasFont() const { return texts().HasFont(); }

SoftwareRenderer& FrameDrawer::ShotTarget() {
  if (!shotTarget_) shotTarget_ = std::make_unique<SoftwareRenderer>(static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight));
  return *shotTarget_;
}

std::vector<DrawItem> FrameDrawer::Collect(Engine& engine, int w, int h) {
  Collector col{*sprites_, w / kCanvasWidth, h / kCanvasHeight, false, {}, {}};
  for (Node* root : engine.RootsInDrawOrder()) col.walk(*root, Affine::Identity(), 1.0f);
  return std::move(col.items);
}

void FrameDrawer::Preload(Engine& engine, int w, int h) {
  const float sx = w / kCanvasWidth, sy = h / kCanvasHeight;
  Collector col{*sprites_, sx, sy, /*ahead=*/true, {}, {}};
  for (Node* root : engine.RootsInDrawOrder()) col.walk(*root, Affine::Identity(), 1.0f);
  sprites_->Preload(col.keys);
  const Scene* scene = engine.Scenes().Active();
  if (!scene) return;
  std::vector<SpriteCache::Key> later;
  for (const SpriteUse& use : scene->SpriteUses()) {
    // Only a node's own image shows what its components name at its size
    // (a room's behaviour and its pictures); a sprite named elsewhere is
    // drawn at a size this cannot know.
    const Node* n = use.node.Get();
    const Image* img = n ? n->GetComponent<Image>() : nullptr;
    if (!img || use.sprite.empty() || n->size.x <= 0 || n->size.y <= 0) continue;
    const Affine world = n->WorldMatrix();
    float pw = columnLength(world, 0) * n->size.x * sx, ph = columnLength(world, 1) * n->size.y * sy;
    if (img->preserveAspect) {
      const Vec2 nat = sprites_->NaturalSize(use.sprite);
      if (nat.x <= 0 || nat.y <= 0) continue;
      const float s = std::min(pw / nat.x, ph / nat.y);
      pw = nat.x * s;
      ph = nat.y * s;
    }
    if (pw < 1 || ph < 1) continue;
    later.push_back({use.sprite, static_cast<int>(std::lround(pw)), static_cast<int>(std::lround(ph))});
  }
  sprites_->WarmAhead(later);
}

DrawnRegion FrameDrawer::Draw(Renderer& target, Engine& engine) {
  const int W = target.Width(), H = target.Height();
  sprites_->BeginFrame();
  sprites_->FitBudgetTo(W, H);
  // A new cross-fade starts from what this target shows, if that is the
  // frame just before the change (not an older picture).
  const Engine::CrossFadeRequest& fade = engine.LastCrossFade();
  if (crossFades_) {
    if (fade.frame >= 0 && fade.frame != ghostRequest_) {
      ghostRequest_ = fade.frame;
      ghost_.reset();
      auto* soft = dynamic_cast<SoftwareRenderer*>(&target);
      if (soft && lastTarget_ == &target && lastFrame_ >= fade.frame - 1 && lastFrame_ <= fade.frame &&
          fade.seconds > 0) {
        ghost_ = soft->Snapshot();
        ghostStart_ = fade.time;
        ghostSeconds_ = fade.seconds;
      }
    }
    lastTarget_ = &target;
    lastFrame_ = engine.FrameCount();
  }

  Collector col{*sprites_, W / kCanvasWidth, H / kCanvasHeight, false, {}, {}};
  for (Node* root : engine.RootsInDrawOrder()) col.walk(*root, Affine::Identity(), 1.0f);

  // What this target showed, if it still shows what this drawer drew.
  const std::uint64_t version = target.Version();
  auto was = std::find_if(drawn_.begin(), drawn_.end(),
                          [&](const Drawn& d) { return version != 0 && d.version == version && d.w == W && d.h == H; });
  // A cross-fade that has run its length (or was taken on a target of
  // another size) is over.
  if (crossFades_ && ghost_ &&
      (static_cast<float>((engine.Time() - ghostStart_) / ghostSeconds_) >= 1 || ghost_->w != W || ghost_->h != H))
    ghost_.reset();
  const bool ghostNow = crossFades_ && ghost_;
  const bool whole = was == drawn_.end() || was->ghost || ghostNow;
  if (!whole && was->items == col.items) return {};

  std::vector<Placed> placed;
  placed.reserve(col.items.size());
  for (auto& it : col.items) placed.push_back(place(it, texts(), W, H));
  std::vector<PixelRect> bounds;
  bounds.reserve(placed.size());
  for (auto& p : placed) bounds.push_back(p.bounds);

  const PixelRect all{0, 0, W, H};
  DrawnRegion region;
  if (whole) {
    region.rects = {all};
  } else {
    region.rects = merged(changedRects(was->items, was->bounds, col.items, bounds));
    if (region.Area() > kWholeShare * all.Area()) region.rects = {all};
  }

  // The sprites the changed rectangles show (rasterised together), and the
  // frame's others kept from eviction.
  std::vector<SpriteCache::Key> keys;
  for (std::size_t i = 0; i < col.items.size(); ++i)
    if (col.items[i].kind == DrawItem::Kind::Sprite &&
        std::any_of(region.rects.begin(), region.rects.end(), [&](const PixelRect& r) { return r.Overlaps(bounds[i]); }))
      keys.push_back(col.items[i].sprite);
  sprites_->Prefetch(keys);

  for (const PixelRect& r : region.rects) {
    target.SetClip(&r);
    target.Clear({0, 0, 0, 1});
    for (std::size_t i = 0; i < col.items.size(); ++i) {
      if (!r.Overlaps(bounds[i])) continue;
      Placed& p = placed[i];
      std::shared_ptr<const Bitmap> keep = p.text;
      if (col.items[i].kind == DrawItem::Kind::Sprite) {
        keep = sprites_->Get(col.items[i].sprite.path, col.items[i].sprite.w, col.items[i].sprite.h);
        if (!keep) continue;
      } else if (col.items[i].kind == DrawItem::Kind::Text && !keep) {
        continue;
      }
      p.quad.image = keep.get();
      target.Draw(p.quad);
    }
  }
  target.SetClip(nullptr);
  if (ghostNow) blendGhost(target, engine);

  // Remembered for the next frame on this target (two targets at most: a
  // window's canvas and its screenshots').
  if (was == drawn_.end()) {
    if (drawn_.size() >= 2) drawn_.erase(drawn_.begin());
    drawn_.emplace_back();
    was = drawn_.end() - 1;
  }
  was->version = target.Version();
  was->w = W;
  was->h = H;
  was->ghost = ghostNow;
  was->items = std::move(col.items);
  was->bounds = std::move(bounds);
  return region;
}

void FrameDrawer::blendGhost(Renderer& target, Engine& engine) {
  const float t = static_cast<float>((engine.Time() - ghostStart_) / ghostSeconds_);
  Quad q;
  q.image = ghost_.get();
  q.srcW = static_cast<float>(ghost_->w);
  q.srcH = static_cast<float>(ghost_->h);
  q.tint = {1, 1, 1, 1 - std::max(0.0f, t)};
  target.Draw(q);
}

std::string SaveScreenshot(Engine& engine, FrameDrawer& drawer, const std::filesystem::path& file, ShotWriter* writer) {
  SoftwareRenderer& r = drawer.ShotTarget();
  drawer.Draw(r, engine);
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  return writer ? writer->Save(r, file) : r.SavePNG(file);
}

}  // namespace eng
