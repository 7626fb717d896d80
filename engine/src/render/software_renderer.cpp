// The software renderer: premultiplied ARGB blending on an SDL surface. Most
// elements are drawn unrotated at the size their bitmap was rasterised for,
// which takes the row blit; rotated, foreshortened, flipped or stretched
// quads take the general path with bilinear sampling.
#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

#include "engine/renderer.h"
#include "engine/ui.h"
#include "png_writer.h"

namespace eng {

namespace {

// Source over destination, with red and blue in one word and alpha and green in another, 16 bits
// per channel. Each product is divided by 255 with rounding: a channel of 200 under alpha 128
// gives 200 * 127 = 25400, then (25400 + 128 + 99) >> 8 = 100. The final sum stays within a byte
// only if no colour channel of s exceeds its alpha, which is what premultiplied means.
inline std::uint32_t blend(std::uint32_t d, std::uint32_t s) {
  const std::uint32_t a = s >> 24;
  if (a == 255) return s;
  if (a == 0) return d;
  const std::uint32_t ia = 255 - a;
  std::uint32_t rb = (d & 0x00FF00FFu) * ia;
  std::uint32_t ag = ((d >> 8) & 0x00FF00FFu) * ia;
  rb = ((rb + 0x00800080u + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  ag = ((ag + 0x00800080u + ((ag >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  return s + (rb | (ag << 8));
}

// Tint factors in 0..256: premultiplied colour times alpha.
struct Tint {
  std::uint32_t r, g, b, a;
  bool identity;
  explicit Tint(Color c) {
    // Full strength is 256, not 255, so that the shift by 8 in apply leaves a channel as it was:
    // 200 * 256 >> 8 = 200, where 255 would give 199.
    auto q = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 256.0f + 0.5f); };
    const float al = std::clamp(c.a, 0.0f, 1.0f);
    r = q(c.r * al);
    g = q(c.g * al);
    b = q(c.b * al);
    a = q(al);
    identity = r == 256 && g == 256 && b == 256 && a == 256;
  }
  std::uint32_t apply(std::uint32_t s) const {
    return (((s >> 24) * a >> 8) << 24) | ((((s >> 16) & 255) * r >> 8) << 16) | ((((s >> 8) & 255) * g >> 8) << 8) |
           ((s & 255) * b >> 8);
  }
  // The tint applied to opaque white, as the colour of quads without an image. A factor of 128
  // gives 128 * 255 >> 8 = 127.
  std::uint32_t solid() const {
    return (std::min<std::uint32_t>(255, a * 255 >> 8) << 24) | (std::min<std::uint32_t>(255, r * 255 >> 8) << 16) |
           (std::min<std::uint32_t>(255, g * 255 >> 8) << 8) | std::min<std::uint32_t>(255, b * 255 >> 8);
  }
};

inline bool near(float a, float b, float eps) { return std::fabs(a - b) <= eps; }

// Versions are drawn from one counter, so no two targets share one.
std::atomic<std::uint64_t> g_versions{0};

// The weights add up to 256, so a channel peaks at 255 * 256 and cannot spill into its neighbour.
// With f = 64, 100 and 200 mix to (100 * 192 + 200 * 64) >> 8 = 125. Colours need no weighting by
// alpha because they are premultiplied.
inline std::uint32_t lerpPixel(std::uint32_t a, std::uint32_t b, std::uint32_t f) {  // f in 0..256
  const std::uint32_t nf = 256 - f;
  const std::uint32_t rb = (((a & 0x00FF00FFu) * nf + (b & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
  const std::uint32_t ag = ((((a >> 8) & 0x00FF00FFu) * nf + ((b >> 8) & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
  return rb | (ag << 8);
}

}  // namespace

PixelRect PixelRect::Intersect(const PixelRect& o) const {
  PixelRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  if (r.Empty()) return {};
  return r;
}

// An empty side is ignored; its corners would otherwise stretch the result towards wherever they
// happen to lie.
PixelRect PixelRect::Union(const PixelRect& o) const {
  if (Empty()) return o;
  if (o.Empty()) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

// All four corners are looked at, since a rotated or mirrored quad can have its extremes at any of
// them.
PixelRect Quad::Bounds(int targetW, int targetH) const {
  const Vec2 c[4] = {origin, origin + du * srcW, origin + du * srcW + dv * srcH, origin + dv * srcH};
  float minx = c[0].x, maxx = c[0].x, miny = c[0].y, maxy = c[0].y;
  for (auto& p : c) {
    minx = std::min(minx, p.x), maxx = std::max(maxx, p.x);
    miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
  }
  // A pixel of margin: the blit rounds its origin, the fill its corners.
  auto clampTo = [](float v, int hi) { return static_cast<int>(std::clamp(v, -1.0f, static_cast<float>(hi) + 1)); };
  // Values are clamped as floats before the cast, as converting a float outside int's range is
  // undefined. Corners from 10.3 to 20.6 give 9 to 22.
  PixelRect r{clampTo(std::floor(minx) - 1, targetW), clampTo(std::floor(miny) - 1, targetH),
              clampTo(std::ceil(maxx) + 1, targetW), clampTo(std::ceil(maxy) + 1, targetH)};
  return r.Intersect({0, 0, targetW, targetH});
}

// Finds for each row the half-open range that holds every pixel with some alpha, and whether that
// range is fully opaque. Alphas 0, 255, 255, 0 give {1, 3, true}; a hole or a soft pixel inside
// makes it false, and a blank row gives {w, w, false}. Run it again after changing px: blit
// compares only the number of spans with the height.
void Bitmap::ComputeSpans() {
  spans.assign(static_cast<std::size_t>(h), {});
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* row = px.data() + static_cast<std::size_t>(y) * w;
    int x0 = 0, x1 = w;
    while (x0 < w && !(row[x0] >> 24)) ++x0;
    while (x1 > x0 && !(row[x1 - 1] >> 24)) --x1;
    bool opaque = x1 > x0;
    for (int x = x0; x < x1 && opaque; ++x) opaque = (row[x] >> 24) == 255;
    spans[y] = {x0, x1, opaque};
  }
}

SoftwareRenderer::SoftwareRenderer(int width, int height) : w_(std::max(1, width)), h_(std::max(1, height)) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) throw std::runtime_error(std::string("cannot create a drawing surface: ") + SDL_GetError());
  px_ = static_cast<std::uint32_t*>(surface_->pixels);
  // Pitch is in bytes and may include padding, so rows are stepped by stride_ and not by w_.
  stride_ = surface_->pitch / 4;
  clip_ = {0, 0, w_, h_};
  changed();
}

// A new version means the pixels may differ, not that they do: Draw calls this even for a quad
// that then falls outside the clip.
void SoftwareRenderer::changed() { version_ = ++g_versions; }

// Null restores the whole target. The clip is kept inside the target because the drawing loops
// index px_ with no other bounds check.
void SoftwareRenderer::SetClip(const PixelRect* clip) {
  const PixelRect whole{0, 0, w_, h_};
  clip_ = clip ? clip->Intersect(whole) : whole;
}

SoftwareRenderer::~SoftwareRenderer() { SDL_FreeSurface(surface_); }

std::uint32_t SoftwareRenderer::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return 0;
  return px_[y * stride_ + x];
}

// Rows are packed to w_ in the copy, and the spans are computed so that drawing it back can use
// the row copy in blit.
std::shared_ptr<Bitmap> SoftwareRenderer::Snapshot() const {
  auto b = std::make_shared<Bitmap>();
  b->w = w_;
  b->h = h_;
  b->px.resize(static_cast<std::size_t>(w_) * h_);
  for (int y = 0; y < h_; ++y) std::copy_n(px_ + y * stride_, w_, b->px.data() + static_cast<std::size_t>(y) * w_);
  b->ComputeSpans();
  return b;
}

void SoftwareRenderer::Clear(Color c) {
  // Alpha is forced to 1 to keep the frame opaque; blending over an opaque pixel leaves it so, as
  // a + (255 - a) = 255.
  Tint t(Color{c.r, c.g, c.b, 1});
  const std::uint32_t v = t.solid();
  changed();
  for (int y = clip_.y0; y < clip_.y1; ++y) std::fill(px_ + y * stride_ + clip_.x0, px_ + y * stride_ + clip_.x1, v);
}

std::string SoftwareRenderer::SavePNG(const std::filesystem::path& file) const {
  // The frame is opaque; saved as RGB so viewers show what the player saw.
  return WritePNG(file, px_, w_, h_, stride_);
}

void SoftwareRenderer::Draw(const Quad& q) {
  if (q.tint.a <= 0.0f || q.srcW <= 0 || q.srcH <= 0 || clip_.Empty()) return;
  changed();
  const float ew = q.du.x * q.srcW, eh = q.dv.y * q.srcH;
  // The slant is measured over the whole side: 0.001 per unit drifts 0.4 pixels over 400 units and
  // passes, but 0.6 over 600 does not. Mirrored quads have a negative extent and go to general.
  const bool axisAligned = near(q.du.y * q.srcW, 0, 0.5f) && near(q.dv.x * q.srcH, 0, 0.5f) && ew > 0 && eh > 0;
  if (!q.image) {
    if (axisAligned)
      fillRect(q);
    else
      general(q);
    return;
  }
  // Drawn at the size it was rasterised for (within a pixel): straight rows.
  if (axisAligned && near(ew, q.srcW, 1.0f) && near(eh, q.srcH, 1.0f) && q.image->w == static_cast<int>(q.srcW) &&
      q.image->h == static_cast<int>(q.srcH)) {
    blit(q, static_cast<int>(std::lround(q.origin.x)), static_cast<int>(std::lround(q.origin.y)));
    return;
  }
  general(q);
}

void SoftwareRenderer::blit(const Quad& q, int x0, int y0) {
  const Bitmap& b = *q.image;
  // The clip is moved into bitmap coordinates. A 64 wide bitmap at x0 = -10 with a clip of 0 to
  // 100 is read from column 10 to 64.
  const int sx0 = std::max(clip_.x0 - x0, 0), sy0 = std::max(clip_.y0 - y0, 0);
  const int sx1 = std::min(b.w, clip_.x1 - x0), sy1 = std::min(b.h, clip_.y1 - y0);
  if (sx0 >= sx1 || sy0 >= sy1) return;
  const Tint t(q.tint);
  // Without matching spans, whole rows are blended, which is slower but draws the same.
  const bool spans = static_cast<int>(b.spans.size()) == b.h;
  for (int sy = sy0; sy < sy1; ++sy) {
    const std::uint32_t* src = b.px.data() + static_cast<std::size_t>(sy) * b.w;
    std::uint32_t* dst = px_ + (y0 + sy) * stride_ + x0;
    int a = sx0, e = sx1;
    bool opaque = false;
    if (spans) {
      const Bitmap::Span& sp = b.spans[sy];
      a = std::max(a, sp.x0);
      e = std::min(e, sp.x1);
      opaque = sp.opaque;
    }
    if (a >= e) continue;
    // Plain copying needs both an opaque span and no tint, since a tint can make opaque pixels
    // translucent.
    if (t.identity) {
      if (opaque)
        std::copy(src + a, src + e, dst + a);
      else
        for (int sx = a; sx < e; ++sx) dst[sx] = blend(dst[sx], src[sx]);
    } else {
      for (int sx = a; sx < e; ++sx)
        if (src[sx] >> 24) dst[sx] = blend(dst[sx], t.apply(src[sx]));
    }
  }
}

void SoftwareRenderer::fillRect(const Quad& q) {
  const float xa = q.origin.x, xb = q.origin.x + q.du.x * q.srcW;
  const float ya = q.origin.y, yb = q.origin.y + q.dv.y * q.srcH;
  // Edges are rounded, not sizes, so two rectangles that share an edge at 20.6 both use 21 and
  // leave neither a gap nor a doubly blended column.
  const int x0 = std::max(clip_.x0, static_cast<int>(std::lround(std::min(xa, xb))));
  const int x1 = std::min(clip_.x1, static_cast<int>(std::lround(std::max(xa, xb))));
  const int y0 = std::max(clip_.y0, static_cast<int>(std::lround(std::min(ya, yb))));
  const int y1 = std::min(clip_.y1, static_cast<int>(std::lround(std::max(ya, yb))));
  if (x0 >= x1 || y0 >= y1) return;
  const std::uint32_t c = Tint(q.tint).solid();
  if ((c >> 24) == 0) return;
  for (int y = y0; y < y1; ++y) {
    std::uint32_t* row = px_ + y * stride_;
    if ((c >> 24) == 255)
      std::fill(row + x0, row + x1, c);
    else
      for (int x = x0; x < x1; ++x) row[x] = blend(row[x], c);
  }
}

void SoftwareRenderer::general(const Quad& q) {
  // Each target pixel is mapped back into the source, which needs the inverse of the du, dv
  // matrix. The determinant is negative for a mirrored quad, and the division handles that too.
  const float det = q.du.x * q.dv.y - q.du.y * q.dv.x;
  if (std::fabs(det) < 1e-6f) return;  // seen edge-on
  // Inverse: (s, t) from a pixel offset.
  const float is_x = q.dv.y / det, is_y = -q.dv.x / det;
  const float it_x = -q.du.y / det, it_y = q.du.x / det;
  const Vec2 c[4] = {q.origin, q.origin + q.du * q.srcW, q.origin + q.du * q.srcW + q.dv * q.srcH,
                     q.origin + q.dv * q.srcH};
  float minx = c[0].x, maxx = c[0].x, miny = c[0].y, maxy = c[0].y;
  for (auto& p : c) {
    minx = std::min(minx, p.x), maxx = std::max(maxx, p.x);
    miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
  }
  const int x0 = std::max(0, static_cast<int>(std::floor(minx))), x1 = std::min(w_, static_cast<int>(std::ceil(maxx)));
  const int y0 = std::max(0, static_cast<int>(std::floor(miny))), y1 = std::min(h_, static_cast<int>(std::ceil(maxy)));
  const int cy0 = std::max(y0, clip_.y0), cy1 = std::min(y1, clip_.y1);
  const int cx0 = std::max(x0, clip_.x0), cx1 = std::min(x1, clip_.x1);
  if (cx0 >= cx1) return;
  const Tint t(q.tint);
  const std::uint32_t solid = t.solid();
  const Bitmap* b = q.image;
  for (int y = cy0; y < cy1; ++y) {
    // Pixels are tested at their centres, hence the half.
    const float py = y + 0.5f - q.origin.y;
    // Stepped from the quad's own left edge, as without a clip, so a
    // clipped pixel samples exactly the same source point.
    float s = (x0 + 0.5f - q.origin.x) * is_x + py * is_y;
    float tt = (x0 + 0.5f - q.origin.x) * it_x + py * it_y;
    // Keep this as repeated addition: a single multiplication would round differently and shift
    // samples along the edge of a clip.
    for (int x = x0; x < cx0; ++x) s += is_x, tt += it_x;
    std::uint32_t* row = px_ + y * stride_;
    for (int x = cx0; x < cx1; ++x, s += is_x, tt += it_x) {
      // The bounding box of a rotated quad has corners outside it; they are skipped here.
      if (s < 0 || tt < 0 || s >= q.srcW || tt >= q.srcH) continue;
      if (!b) {
        row[x] = blend(row[x], solid);
        continue;
      }
      // Bilinear sample; source coordinates scaled onto the bitmap.
      const float bx = s * b->w / q.srcW - 0.5f, by = tt * b->h / q.srcH - 0.5f;
      // Floor, not a plain cast, because bx can be as low as -0.5. It gives ix = -1 and fx = 128,
      // where a cast would give 0 and a negative fraction.
      const int ix = static_cast<int>(std::floor(bx)), iy = static_cast<int>(std::floor(by));
      const std::uint32_t fx = static_cast<std::uint32_t>((bx - ix) * 256), fy = static_cast<std::uint32_t>((by - iy) * 256);
      // Neighbours beyond the border repeat the edge pixel, so edges do not fade towards
      // transparent.
      auto at = [&](int xx, int yy) {
        xx = std::clamp(xx, 0, b->w - 1);
        yy = std::clamp(yy, 0, b->h - 1);
        return b->px[static_cast<std::size_t>(yy) * b->w + xx];
      };
      const std::uint32_t top = lerpPixel(at(ix, iy), at(ix + 1, iy), fx);
      const std::uint32_t bottom = lerpPixel(at(ix, iy + 1), at(ix + 1, iy + 1), fx);
      std::uint32_t v = lerpPixel(top, bottom, fy);
      if (!(v >> 24)) continue;
      if (!t.identity) v = t.apply(v);
      row[x] = blend(row[x], v);
    }
  }
}

namespace {
constexpr float kHalfW = kCanvasWidth / 2, kHalfH = kCanvasHeight / 2;
}

// Canvas coordinates have their origin in the centre with y upwards, pixels theirs at the top left
// with y downwards. Canvas (0, 0) lands on (width / 2, height / 2), and (-kHalfW, kHalfH) on (0,
// 0).
Vec2 CanvasToPixel(Vec2 c, int width, int height) {
  return {(c.x + kHalfW) * width / (2 * kHalfW), (kHalfH - c.y) * height / (2 * kHalfH)};
}

// Inverse of CanvasToPixel for the same width and height, neither of which may be zero.
Vec2 PixelToCanvas(Vec2 p, int width, int height) {
  return {p.x * (2 * kHalfW) / width - kHalfW, kHalfH - p.y * (2 * kHalfH) / height};
}

}  // namespace eng
