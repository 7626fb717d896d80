// Sprite cache. An SVG costs 10 to 40 ms to rasterise at room-view size,
// so that work is kept three ways: in memory, on disk between runs (when a
// disk cache is set), and spread over a few threads: the misses of a frame
// are made together, and a scene being set up can start them early
// (Preload). Only the main thread touches the cache's tables; the threads
// run jobs, each of which reads one sprite from the disk cache or
// rasterises it from the file's bytes (read once, on the main thread).
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <list>
#include <mutex>
#include <sstream>
#include <thread>
#include <unordered_map>

#include "content_hash.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "sprite_disk_cache.h"

namespace eng {

namespace {

// The smallest automatic budget: a few room views at phone size.
constexpr std::size_t kMinBudgetBytes = 16u << 20;
// Work ahead of need starts this long after it is asked for: a start that
// quits at once, or a first frame, never waits behind it.
constexpr std::chrono::milliseconds kAheadDelay{300};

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

// The size an SVG's root element declares, read from the start of its text.
Vec2 svgSize(const std::string& text) {
  const std::string head = text.substr(0, 4096);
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

// A picture file, read once: its bytes, what they hash to, its natural size.
struct Source {
  bool svg = false;
  bool readable = false;
  std::string error;
  std::string bytes;
  std::uint64_t content = 0;
  Vec2 natural;
};

std::shared_ptr<Source> readSource(const std::filesystem::path& file) {
  auto src = std::make_shared<Source>();
  src->svg = file.extension() == ".svg";
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    src->error = "cannot open " + file.string();
    return src;
  }
  std::ostringstream all;
  all << in.rdbuf();
  src->bytes = std::move(all).str();
  src->readable = true;
  // The kind is part of the content: a PNG and an SVG of the same bytes
  // would not draw alike.
  src->content = ContentHash(src->bytes.data(), src->bytes.size(), src->svg ? 0x5356u : 0x504Eu);
  if (src->svg) {
    src->natural = svgSize(src->bytes);
  } else if (src->bytes.size() >= 24 && src->bytes.compare(1, 3, "PNG") == 0) {
    auto be32 = [&](std::size_t at) {
      const auto* b = reinterpret_cast<const unsigned char*>(src->bytes.data() + at);
      return (static_cast<std::uint32_t>(b[0]) << 24) | (b[1] << 16) | (b[2] << 8) | b[3];
    };
    src->natural = {static_cast<float>(be32(16)), static_cast<float>(be32(20))};
  }
  return src;
}

// A sprite file, read on first need by whichever thread needs it first.
class SourceFile {
 public:
  SourceFile(std::filesystem::path dir, std::string path) : dir_(std::move(dir)), path_(std::move(path)) {}
  const Source& Get() {
    std::call_once(once_, [this] {
      auto svg = dir_ / (path_ + ".svg");
      source_ = readSource(std::filesystem::exists(svg) ? svg : dir_ / (path_ + ".png"));
    });
    return *source_;
  }

 private:
  std::filesystem::path dir_;
  std::string path_;
  std::once_flag once_;
  std::shared_ptr<const Source> source_;
};

std::shared_ptr<Bitmap> rasterise(const Source& src, int w, int h, std::string* error) {
  w = std::max(1, w);
  h = std::max(1, h);
  if (!src.readable) {
    if (error) *error = src.error;
    return nullptr;
  }
  SDL_Surface* raw = nullptr;
  if (SDL_RWops* ops = SDL_RWFromConstMem(src.bytes.data(), static_cast<int>(src.bytes.size()))) {
    if (src.svg) {
      // The rasteriser scales uniformly to fit; ask for the size that covers
      // w x h so a stretched sprite is scaled down, not up.
      int rw = w, rh = h;
      if (const Vec2 n = src.natural; n.x > 0 && n.y > 0) {
        const float s = std::max(w / n.x, h / n.y);
        rw = std::max(1, static_cast<int>(std::lround(n.x * s)));
        rh = std::max(1, static_cast<int>(std::lround(n.y * s)));
      }
      raw = IMG_LoadSizedSVG_RW(ops, rw, rh);
    } else {
      raw = IMG_Load_RW(ops, 0);
    }
    SDL_RWclose(ops);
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

struct KeyHash {
  std::size_t operator()(const SpriteCache::Key& k) const {
    return std::hash<std::string>()(k.path) ^ (static_cast<std::size_t>(k.w) * 73856093u) ^
           (static_cast<std::size_t>(k.h) * 19349663u);
  }
};

// One sprite to make: read from the disk cache, or rasterised (and then
// written to the disk cache). Or any other task for the pool's threads.
struct Job {
  SpriteCache::Key key;
  std::shared_ptr<SourceFile> file;
  std::shared_ptr<const SpriteDiskCache> disk;
  std::function<void()> task;
  bool ahead = false;  // only fills the disk cache, after all other work
  enum class Stage { Idle, Queued, Running, Done } stage = Stage::Idle;  // under the pool's mutex
  std::shared_ptr<Bitmap> bitmap;
  bool fromDisk = false;
  std::string error;

  void Run() {
    if (task) {
      task();
      return;
    }
    const Source& source = file->Get();
    if (ahead) {
      if (disk && source.readable && !disk->Has(source.content, key.w, key.h))
        if (auto b = rasterise(source, key.w, key.h, &error)) disk->Write(source.content, *b);
      return;
    }
    if (disk && source.readable) {
      bitmap = disk->Read(source.content, key.w, key.h);
      fromDisk = bitmap != nullptr;
    }
    if (!bitmap) {
      bitmap = rasterise(source, key.w, key.h, &error);
      if (bitmap && disk) disk->Write(source.content, *bitmap);
    }
  }
};

// The threads that run jobs. A thread that waits for jobs runs those of
// them not started yet itself, so it is never idle behind work queued
// ahead of its own, and a pool without threads runs everything so.
class JobPool {
 public:
  ~JobPool() { Stop(); }

  void Start(unsigned threads) {
    Stop();
    std::lock_guard<std::mutex> lock(m_);
    stop_ = false;
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
  }
  // Joins the threads after their current jobs; queued jobs stay queued.
  void Stop() {
    {
      std::lock_guard<std::mutex> lock(m_);
      stop_ = true;
    }
    work_.notify_all();
    for (auto& t : threads_) t.join();
    threads_.clear();
  }
  bool Running() const { return !threads_.empty(); }

  void Post(std::shared_ptr<Job> j) {
    {
      std::lock_guard<std::mutex> lock(m_);
      j->stage = Job::Stage::Queued;
      (j->ahead ? later_ : queue_).push_back(std::move(j));
    }
    work_.notify_one();
  }
  bool Done(const Job& j) {
    std::lock_guard<std::mutex> lock(m_);
    return j.stage == Job::Stage::Done;
  }

  void Wait(const std::vector<std::shared_ptr<Job>>& jobs) {
    std::unique_lock<std::mutex> lock(m_);
    for (const auto& j : jobs) {
      if (j->stage == Job::Stage::Queued) queue_.erase(std::find(queue_.begin(), queue_.end(), j));
      if (j->stage == Job::Stage::Queued || j->stage == Job::Stage::Idle) {
        j->stage = Job::Stage::Running;
        lock.unlock();
        j->Run();
        lock.lock();
        j->stage = Job::Stage::Done;
        continue;
      }
      done_.wait(lock, [&] { return j->stage == Job::Stage::Done; });
    }
  }

 private:
  void work() {
    std::unique_lock<std::mutex> lock(m_);
    for (;;) {
      work_.wait(lock, [&] { return stop_ || !queue_.empty() || !later_.empty(); });
      if (stop_) return;
      auto& from = queue_.empty() ? later_ : queue_;
      auto j = from.front();
      from.pop_front();
      j->stage = Job::Stage::Running;
      lock.unlock();
      j->Run();
      lock.lock();
      j->stage = Job::Stage::Done;
      done_.notify_all();
    }
  }

  std::mutex m_;
  std::condition_variable work_, done_;
  std::deque<std::shared_ptr<Job>> queue_;
  std::deque<std::shared_ptr<Job>> later_;  // ahead of need: when nothing else waits
  std::vector<std::thread> threads_;
  bool stop_ = false;
};

}  // namespace

struct SpriteCache::State {
  std::filesystem::path dir;
  bool fixedBudget = false;
  std::size_t budget = 0;
  std::size_t bytes = 0;
  std::size_t rasterised = 0, diskHits = 0;
  unsigned threads = 4;
  unsigned long long frame = 0;  // BeginFrame count: the frame being drawn

  struct Entry {
    std::shared_ptr<const Bitmap> bitmap;
    std::list<Key>::iterator lru;
    unsigned long long frame = 0;  // last frame that used it
  };
  std::list<Key> lru;  // front: most recent
  std::unordered_map<Key, Entry, KeyHash> entries;
  std::unordered_map<std::string, std::shared_ptr<SourceFile>> sources;
  std::unordered_map<std::string, bool> failed;
  std::unordered_map<Key, std::shared_ptr<Job>, KeyHash> pending;
  std::unordered_map<Key, bool, KeyHash> warmed;  // queued ahead once
  std::vector<std::shared_ptr<Job>> ahead;        // waiting for aheadDue
  std::chrono::steady_clock::time_point aheadDue;
  std::shared_ptr<const SpriteDiskCache> disk;
  JobPool pool;  // last: its threads stop before the rest goes

  void postAhead() {
    if (ahead.empty() || std::chrono::steady_clock::now() < aheadDue) return;
    for (auto& j : ahead) pool.Post(j);
    ahead.clear();
  }

  const std::shared_ptr<SourceFile>& source(const std::string& path) {
    auto it = sources.find(path);
    if (it == sources.end()) it = sources.emplace(path, std::make_shared<SourceFile>(dir, path)).first;
    return it->second;
  }

  void use(Entry& e) {
    lru.splice(lru.begin(), lru, e.lru);
    e.frame = frame;
  }
  void insert(const Key& k, std::shared_ptr<const Bitmap> b) {
    if (entries.count(k)) return;
    lru.push_front(k);
    bytes += b->Bytes();
    entries[k] = Entry{std::move(b), lru.begin(), frame};
    trim();
  }
  // Least recent first; a sprite of the frame being drawn stays, even over
  // the budget.
  void trim() {
    while (bytes > budget && !lru.empty()) {
      auto it = entries.find(lru.back());
      if (it->second.frame == frame) break;
      bytes -= it->second.bitmap->Bytes();
      entries.erase(it);
      lru.pop_back();
    }
  }

  void startPool() {
    if (pool.Running() || threads <= 1) return;
    const unsigned hw = std::max(1u, std::thread::hardware_concurrency());
    // The waiting thread runs jobs too.
    const unsigned n = std::min(threads, hw) - 1;
    if (n) pool.Start(n);
  }

  // The job that makes k, queued if it is new; null when k is ready or
  // cannot be made.
  std::shared_ptr<Job> jobFor(const Key& k, bool queue) {
    if (entries.count(k) || failed.count(k.path)) return nullptr;
    if (auto it = pending.find(k); it != pending.end()) return it->second;
    auto j = std::make_shared<Job>();
    j->key = k;
    j->file = source(k.path);
    j->disk = disk;
    pending.emplace(k, j);
    if (queue) {
      startPool();
      if (pool.Running()) pool.Post(j);
    }
    return j;
  }

  // Takes a finished job's sprite into the cache.
  void harvest(const std::shared_ptr<Job>& j) {
    pending.erase(j->key);
    if (j->fromDisk)
      ++diskHits;
    else
      ++rasterised;
    if (j->bitmap) {
      insert(j->key, std::move(j->bitmap));
    } else if (!failed.count(j->key.path)) {
      failed[j->key.path] = true;
      LogInfo("sprite '{}' cannot be drawn: {}", j->key.path, j->error);
    }
  }

  void make(const std::vector<std::shared_ptr<Job>>& jobs) {
    if (jobs.empty()) return;
    pool.Wait(jobs);
    for (auto& j : jobs) harvest(j);
  }
};

SpriteCache::SpriteCache(std::filesystem::path spritesDir, std::size_t budgetBytes) : s_(std::make_unique<State>()) {
  s_->dir = std::move(spritesDir);
  s_->fixedBudget = budgetBytes > 0;
  s_->budget = budgetBytes > 0 ? budgetBytes : kMinBudgetBytes;
  if (!s_->fixedBudget) FitBudgetTo(static_cast<int>(720), static_cast<int>(1280));
  // Loads the PNG codec here, on the main thread, before any worker needs it.
  IMG_Init(IMG_INIT_PNG);
}

// Jobs nobody waits for any more are dropped with the pool.
SpriteCache::~SpriteCache() { s_->pool.Stop(); }

std::shared_ptr<Bitmap> SpriteCache::Load(const std::filesystem::path& file, int w, int h, std::string* error) {
  return rasterise(*readSource(file), w, h, error);
}

void SpriteCache::BeginFrame() {
  ++s_->frame;
  // Preloads that finished meanwhile join the cache (evictable as usual).
  std::vector<std::shared_ptr<Job>> ready;
  for (auto& [k, j] : s_->pending)
    if (s_->pool.Done(*j)) ready.push_back(j);
  for (auto& j : ready) s_->harvest(j);
  s_->trim();
  s_->postAhead();
}

void SpriteCache::FitBudgetTo(int targetW, int targetH) {
  if (s_->fixedBudget) return;
  const std::size_t want = static_cast<std::size_t>(std::max(1, targetW)) * std::max(1, targetH) * 4 * kScreensKept;
  s_->budget = std::max({s_->budget, want, kMinBudgetBytes});
}

std::shared_ptr<const Bitmap> SpriteCache::Get(const std::string& path, int w, int h) {
  const Key k{path, std::max(1, w), std::max(1, h)};
  if (auto it = s_->entries.find(k); it != s_->entries.end()) {
    s_->use(it->second);
    return it->second.bitmap;
  }
  if (auto j = s_->jobFor(k, /*queue=*/false)) s_->make({j});
  if (auto it = s_->entries.find(k); it != s_->entries.end()) {
    s_->use(it->second);
    return it->second.bitmap;
  }
  return nullptr;
}

void SpriteCache::Prefetch(const std::vector<Key>& keys) {
  std::vector<std::shared_ptr<Job>> jobs;
  for (const Key& k : keys) {
    if (auto it = s_->entries.find(k); it != s_->entries.end()) {
      s_->use(it->second);
    } else if (auto j = s_->jobFor(k, /*queue=*/true); j && std::find(jobs.begin(), jobs.end(), j) == jobs.end()) {
      jobs.push_back(j);
    }
  }
  s_->make(jobs);
  // What the frame uses is now the most recent.
  for (const Key& k : keys)
    if (auto it = s_->entries.find(k); it != s_->entries.end()) s_->use(it->second);
}

void SpriteCache::Preload(const std::vector<Key>& keys) {
  for (const Key& k : keys) s_->jobFor(k, /*queue=*/true);
}

void SpriteCache::WarmAhead(const std::vector<Key>& keys) {
  if (!s_->disk) return;
  s_->startPool();
  if (!s_->pool.Running()) return;  // no spare thread: nothing ahead of need
  if (s_->ahead.empty()) s_->aheadDue = std::chrono::steady_clock::now() + kAheadDelay;
  for (const Key& k : keys) {
    if (s_->entries.count(k) || s_->pending.count(k) || s_->failed.count(k.path) || !s_->warmed.emplace(k, true).second)
      continue;
    auto j = std::make_shared<Job>();
    j->key = k;
    j->file = s_->source(k.path);
    j->disk = s_->disk;
    j->ahead = true;
    s_->ahead.push_back(j);
  }
}

Vec2 SpriteCache::NaturalSize(const std::string& path) { return s_->source(path)->Get().natural; }

void SpriteCache::UseDiskCache(const std::filesystem::path& dir) {
  if (dir.empty()) {
    s_->disk.reset();
    return;
  }
  auto disk = std::make_shared<SpriteDiskCache>(dir);
  if (!disk->Usable()) {
    LogInfo("sprite cache: {} cannot be used; sprites are rasterised on every start", dir.string());
    s_->disk.reset();
    return;
  }
  s_->disk = disk;
  // Old entries go while the game starts, on a thread of the pool.
  s_->startPool();
  if (s_->pool.Running()) {
    auto prune = std::make_shared<Job>();
    prune->task = [disk] { disk->Prune(kDiskCacheBytes); };
    s_->pool.Post(prune);
  }
}

void SpriteCache::PruneDiskCache(std::uintmax_t maxBytes) {
  if (s_->disk) s_->disk->Prune(maxBytes);
}

std::filesystem::path SpriteCache::DefaultDiskCacheDir() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / ESCAPE_APP_ID / "sprites";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".cache" / ESCAPE_APP_ID / "sprites";
}

std::size_t SpriteCache::Bytes() const { return s_->bytes; }
std::size_t SpriteCache::Count() const { return s_->entries.size(); }
std::size_t SpriteCache::Rasterised() const { return s_->rasterised; }
std::size_t SpriteCache::DiskHits() const { return s_->diskHits; }
std::size_t SpriteCache::Budget() const { return s_->budget; }

void SpriteCache::SetRasterThreads(unsigned n) {
  n = n ? n : 1;
  if (n == s_->threads) return;
  s_->threads = n;
  s_->pool.Stop();  // started again with the new count when next needed
}

void SpriteCache::Clear() {
  std::vector<std::shared_ptr<Job>> jobs;
  for (auto& [k, j] : s_->pending) jobs.push_back(j);
  s_->pool.Wait(jobs);  // a thread may still be writing into one
  s_->pending.clear();
  s_->entries.clear();
  s_->lru.clear();
  s_->bytes = 0;
  s_->failed.clear();
}

}  // namespace eng
