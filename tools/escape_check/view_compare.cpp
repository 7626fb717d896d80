/*
 * Decides whether two frames look different inside one view, doing the cheap work first. Collect
 * reduces a frame to the draw items overlapping the view, and Differs takes two such lists. It
 * cancels out equal items, then judges the leftovers by whether they draw anything, and rasterises
 * pairs of swapped pictures last. Answers about pictures are cached for the life of the object, so
 * art changed on disk in the meantime is not noticed.
 */
#include "tools/escape_check/view_compare.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/ui.h"

namespace escape_check {

namespace {
constexpr int kWidth = static_cast<int>(eng::kCanvasWidth);
constexpr int kHeight = static_cast<int>(eng::kCanvasHeight);
}  // namespace

ViewComparer::ViewComparer(const std::filesystem::path& assetRoot)
    : assetRoot_(assetRoot), drawer_(std::make_unique<eng::FrameDrawer>(assetRoot)) {
  drawer_->Sprites().SetRasterThreads(1);
}

ViewComparer::~ViewComparer() = default;

std::vector<eng::DrawItem> ViewComparer::Collect(eng::Engine& engine, const eng::Node& view) {
  eng::DrawItem rect;
  rect.world = view.WorldMatrix();
  // The corners are relative to the pivot: a width of 720 with pivot 0.5 runs from -360 to 360.
  // Bounds then applies the world matrix to place them on the canvas.
  rect.x0 = -view.pivot.x * view.size.x, rect.x1 = (1 - view.pivot.x) * view.size.x;
  rect.y0 = -view.pivot.y * view.size.y, rect.y1 = (1 - view.pivot.y) * view.size.y;
  rect.Bounds(kWidth, kHeight, left_, top_, right_, bottom_);
  std::vector<eng::DrawItem> items = drawer_->Collect(engine, kWidth, kHeight);
  std::erase_if(items, [&](const eng::DrawItem& it) {
    float l, t, r, b;
    it.Bounds(kWidth, kHeight, l, t, r, b);
    // Items that merely share an edge with the view are dropped too, since they cover none of it.
    return r <= left_ || l >= right_ || b <= top_ || t >= bottom_;
  });
  return items;
}

// Blankness is cached per path and size. A picture that gives no bitmap is not blank, so it counts
// as drawing something.
bool ViewComparer::drawsSomething(const eng::DrawItem& item) {
  switch (item.kind) {
    case eng::DrawItem::Kind::Solid: return true;  // fully transparent ones are never collected
    case eng::DrawItem::Kind::Text: return !item.text.text.empty();
    case eng::DrawItem::Kind::Sprite: break;
  }
  const auto key = std::make_pair(item.sprite.path, std::make_pair(item.sprite.w, item.sprite.h));
  auto it = blank_.find(key);
  if (it == blank_.end()) {
    auto bitmap = drawer_->Sprites().Get(item.sprite.path, item.sprite.w, item.sprite.h);
    const bool blank = bitmap && std::all_of(bitmap->px.begin(), bitmap->px.end(),
                                             [](std::uint32_t p) { return (p >> 24) == 0; });
    it = blank_.emplace(key, blank).first;
  }
  return !it->second;
}

// The same place showing another picture (only the sprite differs).
bool ViewComparer::twins(const eng::DrawItem& a, const eng::DrawItem& b) {
  if (a.kind != eng::DrawItem::Kind::Sprite || b.kind != eng::DrawItem::Kind::Sprite) return false;
  // Giving the copy the other path leaves every remaining field to the comparison, so position and
  // size must match as well.
  eng::DrawItem moved = b;
  moved.sprite.path = a.sprite.path;
  return moved == a;
}

// Whether two pictures drawn at one size look exactly the same. A quarter
// size drawing first: most pairs already differ there, at a sixteenth of
// the cost.
bool ViewComparer::samePixels(const eng::DrawItem& a, const eng::DrawItem& b) {
  std::string ka = a.sprite.path + "@" + std::to_string(a.sprite.w) + "x" + std::to_string(a.sprite.h);
  std::string kb = b.sprite.path + "@" + std::to_string(b.sprite.w) + "x" + std::to_string(b.sprite.h);
  // Sorting the two names lets a swap from A to B and one from B to A share a cache entry.
  if (kb < ka) std::swap(ka, kb);
  const std::pair<std::string, std::string> key{ka, kb};
  auto it = equal_.find(key);
  if (it != equal_.end()) return it->second;
  const std::filesystem::path dir = assetRoot_ / "sprites";
  auto same = [&](int w, int h) {
    std::string ea, eb;
    auto pa = eng::SpriteCache::Load(dir / (a.sprite.path + ".svg"), w, h, &ea);
    auto pb = eng::SpriteCache::Load(dir / (b.sprite.path + ".svg"), w, h, &eb);
    if (!pa || !pb) {  // not SVG: the cache finds PNGs too
      pa = std::const_pointer_cast<eng::Bitmap>(drawer_->Sprites().Get(a.sprite.path, w, h));
      pb = std::const_pointer_cast<eng::Bitmap>(drawer_->Sprites().Get(b.sprite.path, w, h));
    }
    // A picture that cannot be loaded makes the pair unequal, so the swap counts as seen.
    return pa && pb && pa->w == pb->w && pa->h == pb->h && pa->px == pb->px;
  };
  // A 100 x 40 sprite is tried at 25 x 10 first; max keeps a side under 4 from becoming 0.
  // Equality at the small size proves nothing, so full size must confirm it.
  const bool equal = same(std::max(1, a.sprite.w / 4), std::max(1, a.sprite.h / 4)) && same(a.sprite.w, a.sprite.h);
  return equal_.emplace(key, equal).first->second;
}

bool ViewComparer::Differs(const std::vector<eng::DrawItem>& before, const std::vector<eng::DrawItem>& after) {
  if (before == after) return false;
  // What only one of the frames draws.
  std::vector<const eng::DrawItem*> gone, added;
  // Each earlier item can be matched once, so two equal items before and one after leave one in
  // gone.
  std::vector<char> matched(before.size(), 0);
  bool reordered = false;
  std::size_t lastMatch = 0;
  for (const eng::DrawItem& a : after) {
    bool found = false;
    for (std::size_t i = 0; i < before.size() && !found; ++i)
      if (!matched[i] && before[i] == a) {
        matched[i] = 1;
        found = true;
        // With A, B before and B, A after, B matches index 1 and then A index 0, a step back that
        // shows the order changed.
        if (i < lastMatch) reordered = true;
        lastMatch = i;
      }
    if (!found) added.push_back(&a);
  }
  for (std::size_t i = 0; i < before.size(); ++i)
    if (!matched[i]) gone.push_back(&before[i]);
  if (reordered) return true;  // the same things drawn in another order may cover one another differently
  // A picture swapped in one place is looked at last: it costs drawing both.
  std::vector<std::pair<const eng::DrawItem*, const eng::DrawItem*>> swapped;
  // Taking a twin out of added keeps it from pairing twice; whatever stays in the two lists
  // appeared or vanished without a counterpart.
  for (auto g = gone.begin(); g != gone.end();) {
    auto twin = std::find_if(added.begin(), added.end(), [&](const eng::DrawItem* a) { return twins(**g, *a); });
    if (twin == added.end()) {
      ++g;
      continue;
    }
    swapped.emplace_back(*g, *twin);
    added.erase(twin);
    g = gone.erase(g);
  }
  for (const eng::DrawItem* g : gone)
    if (drawsSomething(*g)) return true;
  for (const eng::DrawItem* a : added)
    if (drawsSomething(*a)) return true;
  for (auto [g, a] : swapped)
    if (!samePixels(*g, *a)) return true;
  return false;
}

}  // namespace escape_check
