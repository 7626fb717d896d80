// Sprite cache. An SVG costs about 13 ms to rasterise at room-view size, so
// nothing is rasterised when a scene loads: the frame that first shows a
// sprite rasterises it at the drawn size, and rasterises all of that frame's
// misses on a few threads at once, so a first view of ten pictures costs
// about the time of the largest few rather than the sum.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "engine/log.h"
#include "engine/renderer.h"

namespace eng {

namespace {

// s is ARGB8888 or ABGR8888 (the rasteriser's RGBA bytes).
std::shared_ptr<Bitmap> premultiplied(SDL_Surface* s) {
  const bool swap = s->format->format == SDL_PIXELFORMAT_ABGR8888;
  auto b = std::make_shared<Bitmap>();
  b->w = s->w;
  b->h = s->h;
  b->px.resize(static_cast<std::size_t>(s->w) * s->h);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
    std::uint32_t* out = b->px.data() + static_cast<std::size_t>(y) * s->w;
    for (int x = 0; x < s->w; ++x) {
      std::uint32_t p = row[x];
      if (swap) p = (p & 0xFF00FF00u) | ((p >> 16) & 255) | ((p & 255) << 16);
      const std::uint32_t a = p >> 24;
      if (a == 255) {
        out[x] = p;
      } else if (a == 0) {
        out[x] = 0;
      } else {
        auto m = [a](std::uint32_t c) { return (c * a + 127) / 255; };
        out[x] = (a << 24) | (m((p >> 16) & 255) << 16) | (m((p >> 8) & 255) << 8) | m(p & 255);
      }
    }
  }
  return b;
}

// Fits s to exactly w x h: a rounding pixel is cropped or padded, anything
// more is stretched.
SDL_Surface* exactSize(SDL_Surface* s, int w, int h) {
  if (s->w == w && s->h == h) return s;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, s->format->format);
  if (!out) return s;
  if (std::abs(s->w - w) <= 1 && std::abs(s->h - h) <= 1) {
    SDL_FillRect(out, nullptr, 0);
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    SDL_Rect r{0, 0, std::min(w, s->w), std::min(h, s->h)};
    SDL_BlitSurface(s, &r, out, &r);
  } else if (SDL_SoftStretchLinear(s, nullptr, out, nullptr) != 0) {
    SDL_FreeSurface(out);
    return s;
  }
  SDL_FreeSurface(s);
  return out;
}

float attrNumber(const std::string& tag, const std::string& name) {
  const std::string key = " " + name + "=";
  auto at = tag.find(key);
  if (at == std::string::npos) {
    at = tag.find("\n" + name + "=");
    if (at == std::string::npos) return 0;
  }
  at += key.size();
  if (at >= tag.size()) return 0;
  const char q = tag[at];
  if (q != '"' && q != '\'') return 0;
  return std::strtof(tag.c_str() + at + 1, nullptr);
}

Vec2 svgSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  const auto open = head.find("<svg");
  if (open == std::string::npos) return {};
  const auto close = head.find('>', open);
  std::string tag = head.substr(open, close == std::string::npos ? std::string::npos : close - open);
  for (char& c : tag)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  Vec2 size{attrNumber(tag, "width"), attrNumber(tag, "height")};
  if (size.x > 0 && size.y > 0) return size;
  const auto vb = tag.find("viewBox=");
  if (vb != std::string::npos && vb + 9 < tag.size()) {
    std::istringstream ss(tag.substr(vb + 9));
    float x, y, w, h;
    char comma;
    ss >> x;
    if (ss.peek() == ',') ss >> comma;
    ss >> y;
    if (ss.peek() == ',') ss >> comma;
    ss >> w;
    if (ss.peek() == ',') ss >> comma;
    ss >> h;
    if (ss && w > 0 && h > 0) return {w, h};
  }
  return {};
}

}  // namespace

std::size_t SpriteCache::KeyHash::operator()(const Key& k) const {
  return std::hash<std::string>()(k.path) ^ (static_cast<std::size_t>(k.w) * 73856093u) ^
         (static_cast<std::size_t>(k.h) * 19349663u);
}

SpriteCache::SpriteCache(std::filesystem::path spritesDir, std::size_t budgetBytes)
    : dir_(std::move(spritesDir)), budget_(budgetBytes) {
  // Loads the PNG codec here, on the main thread, before any worker needs it.
  IMG_Init(IMG_INIT_PNG);
}

SpriteCache::~SpriteCache() = default;

std::filesystem::path SpriteCache::fileOf(const std::string& path) const {
  auto svg = dir_ / (path + ".svg");
  if (std::filesystem::exists(svg)) return svg;
  return dir_ / (path + ".png");
}

std::shared_ptr<Bitmap> SpriteCache::Load(const std::filesystem::path& file, int w, int h, std::string* error) {
  w = std::max(1, w);
  h = std::max(1, h);
  SDL_Surface* raw = nullptr;
  if (file.extension() == ".svg") {
    // The rasteriser scales uniformly to fit; ask for the size that covers
    // w x h so a stretched sprite is scaled down, not up.
    int rw = w, rh = h;
    if (Vec2 n = svgSize(file); n.x > 0 && n.y > 0) {
      const float s = std::max(w / n.x, h / n.y);
      rw = std::max(1, static_cast<int>(std::lround(n.x * s)));
      rh = std::max(1, static_cast<int>(std::lround(n.y * s)));
    }
    if (SDL_RWops* rw_ops = SDL_RWFromFile(file.string().c_str(), "rb")) {
      raw = IMG_LoadSizedSVG_RW(rw_ops, rw, rh);
      SDL_RWclose(rw_ops);
    }
  } else {
    raw = IMG_Load(file.string().c_str());
  }
  if (!raw) {
    if (error) *error = IMG_GetError();
    return nullptr;
  }
  SDL_Surface* argb = raw;
  if (raw->format->format != SDL_PIXELFORMAT_ARGB8888 && raw->format->format != SDL_PIXELFORMAT_ABGR8888) {
    argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!argb) {
      if (error) *error = SDL_GetError();
      return nullptr;
    }
  }
  argb = exactSize(argb, w, h);
  auto b = premultiplied(argb);
  SDL_FreeSurface(argb);
  b->ComputeSpans();
  return b;
}

void SpriteCache::insert(const Key& k, std::shared_ptr<const Bitmap> b) {
  if (entries_.count(k)) return;
  lru_.push_front(k);
  bytes_ += b->Bytes();
  entries_[k] = Entry{std::move(b), lru_.begin()};
  // The entry just added stays even if it alone passes the budget.
  while (bytes_ > budget_ && lru_.size() > 1) {
    auto it = entries_.find(lru_.back());
    bytes_ -= it->second.bitmap->Bytes();
    entries_.erase(it);
    lru_.pop_back();
  }
}

std::shared_ptr<const Bitmap> SpriteCache::Get(const std::string& path, int w, int h) {
  Key k{path, std::max(1, w), std::max(1, h)};
  if (auto it = entries_.find(k); it != entries_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second.lru);
    return it->second.bitmap;
  }
  if (failed_.count(path)) return nullptr;
  std::string error;
  auto b = Load(fileOf(path), k.w, k.h, &error);
  ++rasterised_;
  if (!b) {
    failed_[path] = true;
    LogInfo("sprite '{}' cannot be drawn: {}", path, error);
    return nullptr;
  }
  insert(k, b);
  return b;
}

void SpriteCache::Prefetch(const std::vector<Key>& keys) {
  std::vector<Key> todo;
  for (auto& k : keys)
    if (!entries_.count(k) && !failed_.count(k.path) && std::find(todo.begin(), todo.end(), k) == todo.end())
      todo.push_back(k);
  if (todo.size() < 2) return;  // one miss: Get rasterises it in place
  std::vector<std::shared_ptr<Bitmap>> out(todo.size());
  std::vector<std::string> errors(todo.size());
  std::vector<std::filesystem::path> files;
  for (auto& k : todo) files.push_back(fileOf(k.path));
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < todo.size();) out[i] = Load(files[i], todo[i].w, todo[i].h, &errors[i]);
  };
  const unsigned hw = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t n = std::min<std::size_t>({todo.size(), hw, threads_});
  std::vector<std::thread> threads;
  for (std::size_t i = 1; i < n; ++i) threads.emplace_back(work);
  work();
  for (auto& t : threads) t.join();
  for (std::size_t i = 0; i < todo.size(); ++i) {
    ++rasterised_;
    if (out[i]) {
      insert(todo[i], out[i]);
    } else if (!failed_.count(todo[i].path)) {
      failed_[todo[i].path] = true;
      LogInfo("sprite '{}' cannot be drawn: {}", todo[i].path, errors[i]);
    }
  }
}

Vec2 SpriteCache::NaturalSize(const std::string& path) {
  if (auto it = natural_.find(path); it != natural_.end()) return it->second;
  const auto file = fileOf(path);
  Vec2 size;
  if (file.extension() == ".svg") {
    size = svgSize(file);
  } else if (SDL_Surface* s = IMG_Load(file.string().c_str())) {
    size = {static_cast<float>(s->w), static_cast<float>(s->h)};
    SDL_FreeSurface(s);
  }
  natural_[path] = size;
  return size;
}

std::size_t SpriteCache::Bytes() const { return bytes_; }
std::size_t SpriteCache::Count() const { return entries_.size(); }

void SpriteCache::Clear() {
  entries_.clear();
  lru_.clear();
  bytes_ = 0;
  failed_.clear();
}

}  // namespace eng
