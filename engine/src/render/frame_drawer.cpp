// The frame drawer: one pass collects what each visible element draws (in
// hierarchy order), the sprite misses of the frame are rasterised together,
// then everything is drawn in order.
#include <algorithm>
#include <cmath>
#include <system_error>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/ui.h"
#include "text_cache.h"

namespace eng {

namespace {

// A pressed button's image is drawn darker, as on a phone.
constexpr float kPressedShade = 0.78f;

float columnLength(const Affine& m, int c) { return Vec3{m.m[c], m.m[3 + c], m.m[6 + c]}.Length(); }

struct Collector {
  SpriteCache& sprites;
  float sx, sy;  // target pixels per canvas unit
  std::vector<DrawItem> items;
  std::vector<SpriteCache::Key> keys;

  void walk(const Node& n, const Affine& parent, float alpha) {
    if (!n.ActiveInHierarchy()) return;
    const Affine world = parent * n.LocalMatrix();
    if (auto* g = n.GetComponent<PanelGroup>(); g && g->enabled) alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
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

}  // namespace

FrameDrawer::FrameDrawer(std::filesystem::path assetRoot, std::size_t spriteBudgetBytes)
    : sprites_(std::make_unique<SpriteCache>(assetRoot / "sprites", spriteBudgetBytes)),
      texts_(std::make_unique<TextCache>()) {}

FrameDrawer::~FrameDrawer() = default;

bool FrameDrawer::HasFont() const { return texts_->HasFont(); }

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

std::vector<DrawItem> FrameDrawer::Collect(Engine& engine, int w, int h) {
  Collector col{*sprites_, w / kCanvasWidth, h / kCanvasHeight, {}, {}};
  for (Node* root : engine.RootsInDrawOrder()) col.walk(*root, Affine::Identity(), 1.0f);
  return std::move(col.items);
}

SoftwareRenderer& FrameDrawer::ShotTarget() {
  if (!shotTarget_) shotTarget_ = std::make_unique<SoftwareRenderer>(static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight));
  return *shotTarget_;
}

void FrameDrawer::Draw(Renderer& target, Engine& engine) {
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

  const float sx = target.Width() / kCanvasWidth, sy = target.Height() / kCanvasHeight;
  Collector col{*sprites_, sx, sy, {}, {}};
  for (Node* root : engine.RootsInDrawOrder()) col.walk(*root, Affine::Identity(), 1.0f);
  sprites_->Prefetch(col.keys);

  target.Clear({0, 0, 0, 1});
  const float W = static_cast<float>(target.Width()), H = static_cast<float>(target.Height());
  for (auto& it : col.items) {
    const Affine& m = it.world;
    // Local point to target pixel: the orthographic view drops z.
    auto pixel = [&](float x, float y) {
      const Vec3 w = m.Apply({x, y, 0});
      return CanvasToPixel({w.x, w.y}, static_cast<int>(W), static_cast<int>(H));
    };
    const Vec2 ax{m.m[0] * sx, -m.m[3] * sy};  // one local unit along x, in pixels
    const Vec2 ay{-m.m[1] * sx, m.m[4] * sy};  // one local unit down, in pixels
    Quad q;
    q.tint = it.tint;
    std::shared_ptr<const Bitmap> keep;
    switch (it.kind) {
      case DrawItem::Kind::Solid:
        q.origin = pixel(it.x0, it.y1);
        q.du = ax * (it.x1 - it.x0);
        q.dv = ay * (it.y1 - it.y0);
        break;
      case DrawItem::Kind::Sprite:
        keep = sprites_->Get(it.sprite.path, it.sprite.w, it.sprite.h);
        if (!keep) continue;
        q.image = keep.get();
        q.srcW = static_cast<float>(keep->w);
        q.srcH = static_cast<float>(keep->h);
        q.origin = pixel(it.x0, it.y1);
        q.du = ax * ((it.x1 - it.x0) / q.srcW);
        q.dv = ay * ((it.y1 - it.y0) / q.srcH);
        break;
      case DrawItem::Kind::Text: {
        TextCache::Request request{it.text.text, it.text.px, it.text.bold, static_cast<TextAlign>(it.text.align),
                                   it.text.wrap, it.text.w, it.text.h};
        TextCache::Block b = texts_->Get(request);
        if (!b.bitmap) continue;
        keep = b.bitmap;
        q.image = keep.get();
        q.srcW = static_cast<float>(keep->w);
        q.srcH = static_cast<float>(keep->h);
        const float lx = (it.x1 - it.x0) / it.text.w, ly = (it.y1 - it.y0) / it.text.h;
        q.origin = pixel(it.x0, it.y1 - b.top * ly);
        q.du = ax * lx;
        q.dv = ay * ly;
        break;
      }
    }
    target.Draw(q);
  }
  if (crossFades_) blendGhost(target, engine);
}

void FrameDrawer::blendGhost(Renderer& target, Engine& engine) {
  if (!ghost_) return;
  const float t = static_cast<float>((engine.Time() - ghostStart_) / ghostSeconds_);
  if (t >= 1 || ghost_->w != target.Width() || ghost_->h != target.Height()) {
    ghost_.reset();
    return;
  }
  Quad q;
  q.image = ghost_.get();
  q.srcW = static_cast<float>(ghost_->w);
  q.srcH = static_cast<float>(ghost_->h);
  q.tint = {1, 1, 1, 1 - std::max(0.0f, t)};
  target.Draw(q);
}

std::string SaveScreenshot(Engine& engine, FrameDrawer& drawer, const std::filesystem::path& file) {
  SoftwareRenderer& r = drawer.ShotTarget();
  drawer.Draw(r, engine);
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  return r.SavePNG(file);
}

}  // namespace eng
