// The sprite cache on disk: a later cache reads what an earlier one
// rasterised, pixel for pixel; a damaged or stale entry is rasterised again
// and replaced; a link planted in the cache is never followed; the least
// recently used entries go first when it is pruned. Every cache here lives
// in a temporary directory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "scoped_temp_dir.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/test_driver.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSprites = eng::SourceRoot() / "tests/fixtures/render/sprites";

std::vector<fs::path> Entries(const fs::path& dir) {
  std::vector<fs::path> out;
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".sprite") out.push_back(e.path());
  return out;
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteAll(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// Whether an entry's name is that of a square sprite of side n.
bool OfSide(const fs::path& entry, int n) {
  return entry.filename().string().find(fmt::format("-{}x{}.", n, n)) != std::string::npos;
}

// A cache on the fixture's sprites with its disk cache in dir.
struct Cache {
  eng::SpriteCache c;
  Cache(const fs::path& disk, const fs::path& sprites = kSprites) : c(sprites) { c.UseDiskCache(disk); }
};

TEST(SpriteDiskCache, ALaterCacheReadsWhatAnEarlierOneRasterisedPixelForPixel) {
  ScopedTempDir tmp;
  std::vector<std::uint32_t> quadrants, png;
  {
    Cache first(tmp.dir);
    first.c.Prefetch({{"test/quadrants", 130, 90}, {"test/quadrants_png", 40, 40}});
    EXPECT_EQ(first.c.Rasterised(), 2u);
    quadrants = first.c.Get("test/quadrants", 130, 90)->px;
    png = first.c.Get("test/quadrants_png", 40, 40)->px;
  }
  EXPECT_EQ(Entries(tmp.dir).size(), 2u);
  Cache second(tmp.dir);
  auto q = second.c.Get("test/quadrants", 130, 90);
  auto p = second.c.Get("test/quadrants_png", 40, 40);
  ASSERT_NE(q, nullptr);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(second.c.Rasterised(), 0u);
  EXPECT_EQ(second.c.DiskHits(), 2u);
  EXPECT_EQ(q->px, quadrants);
  EXPECT_EQ(p->px, png);
  EXPECT_EQ(q->spans.size(), 90u) << "row spans come back too";
  // Another size of the same picture is another entry.
  second.c.Get("test/quadrants", 131, 90);
  EXPECT_EQ(second.c.Rasterised(), 1u);
}

using Bytes = std::vector<char>;

struct DamageCase {
  const char* what;
  std::function<void(Bytes&)> damage;
};

const DamageCase kDamage[] = {
    {"cut short", [](Bytes& b) { b.resize(b.size() / 2); }},
    {"empty", [](Bytes& b) { b.clear(); }},
    {"one byte longer", [](Bytes& b) { b.push_back('x'); }},
    {"a packed byte flipped", [](Bytes& b) { b.at(b.size() - 3) ^= 0x40; }},
    {"the width in the header changed", [](Bytes& b) { b.at(24) += 1; }},
    {"another format's magic", [](Bytes& b) { b.at(0) = 'P'; }},
    {"not an entry at all", [](Bytes& b) { std::fill(b.begin(), b.end(), 'z'); }},
};

TEST(SpriteDiskCache, ADamagedEntryIsRasterisedAgainAndReplaced) {
  eng::Log::SetQuiet(true);
  for (const DamageCase& c : kDamage) {
    SCOPED_TRACE(c.what);
    ScopedTempDir tmp;
    std::vector<std::uint32_t> good;
    {
      Cache first(tmp.dir);
      good = first.c.Get("test/disc", 64, 64)->px;
    }
    auto entries = Entries(tmp.dir);
    ASSERT_EQ(entries.size(), 1u);
    const std::string was = ReadAll(entries[0]);
    Bytes bytes(was.begin(), was.end());
    c.damage(bytes);
    WriteAll(entries[0], std::string(bytes.begin(), bytes.end()));
    {
      Cache second(tmp.dir);
      auto b = second.c.Get("test/disc", 64, 64);
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(second.c.Rasterised(), 1u) << "the damaged entry was used";
      EXPECT_EQ(b->px, good);
    }
    Cache third(tmp.dir);
    EXPECT_EQ(third.c.Get("test/disc", 64, 64)->px, good);
    EXPECT_EQ(third.c.DiskHits(), 1u) << "the entry was not written anew";
  }
}

// The key is the picture's content: an edited file is rasterised afresh,
// never drawn from the entry of its old content.
TEST(SpriteDiskCache, AnEditedPictureIsNotDrawnFromItsOldEntry) {
  ScopedTempDir cache, art;
  fs::create_directories(art.dir / "test");
  const std::string red = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect width=\"10\" "
                          "height=\"10\" fill=\"#ff0000\"/></svg>";
  WriteAll(art.dir / "test/box.svg", red);
  {
    Cache first(cache.dir, art.dir);
    EXPECT_EQ(first.c.Get("test/box", 20, 20)->px[0], 0xFFFF0000u);
  }
  std::string blue = red;
  blue.replace(blue.find("ff0000"), 6, "0000ff");
  WriteAll(art.dir / "test/box.svg", blue);
  Cache second(cache.dir, art.dir);
  EXPECT_EQ(second.c.Get("test/box", 20, 20)->px[0], 0xFF0000FFu);
  EXPECT_EQ(second.c.Rasterised(), 1u);
}

// A link planted under an entry's name, to a file elsewhere: reading does
// not take that file for the entry, writing replaces the link and leaves
// the file as it was.
TEST(SpriteDiskCache, ALinkInTheCacheIsNeverFollowed) {
  ScopedTempDir tmp, elsewhere;
  std::string entryName, goodBytes;
  {
    Cache first(tmp.dir);
    first.c.Get("test/disc", 48, 48);
  }
  auto entries = Entries(tmp.dir);
  ASSERT_EQ(entries.size(), 1u);
  goodBytes = ReadAll(entries[0]);
  // The outside file holds a good entry of the same key: a reader that
  // followed the link would find it valid.
  const fs::path outside = elsewhere.dir / "victim";
  WriteAll(outside, goodBytes);
  fs::remove(entries[0]);
  fs::create_symlink(outside, entries[0]);

  Cache second(tmp.dir);
  ASSERT_NE(second.c.Get("test/disc", 48, 48), nullptr);
  EXPECT_EQ(second.c.DiskHits(), 0u) << "the entry was read through the link";
  EXPECT_EQ(second.c.Rasterised(), 1u);
  EXPECT_FALSE(fs::is_symlink(entries[0])) << "the link was not replaced";
  EXPECT_TRUE(fs::is_regular_file(entries[0]));
  EXPECT_EQ(ReadAll(outside), goodBytes) << "written through the link";
}

TEST(SpriteDiskCache, PruningKeepsTheMostRecentlyUsed) {
  ScopedTempDir tmp;
  {
    Cache fill(tmp.dir);
    for (int size : {30, 31, 32, 33}) fill.c.Get("test/quadrants", size, size);
  }
  auto entries = Entries(tmp.dir);
  ASSERT_EQ(entries.size(), 4u);
  // Ages: 30 oldest ... 33 newest; then 30 is read again, renewing it.
  const auto now = fs::file_time_type::clock::now();
  for (int i = 0; i < 4; ++i)
    for (auto& e : entries)
      if (OfSide(e, 30 + i)) fs::last_write_time(e, now - std::chrono::hours(10 - i));
  Cache again(tmp.dir);
  again.c.Get("test/quadrants", 30, 30);
  EXPECT_EQ(again.c.DiskHits(), 1u);
  // Room for exactly the two most recently used.
  std::uintmax_t two = 0;
  for (auto& e : Entries(tmp.dir))
    if (OfSide(e, 30) || OfSide(e, 33)) two += fs::file_size(e);
  again.c.PruneDiskCache(two);
  const auto left = Entries(tmp.dir);
  ASSERT_EQ(left.size(), 2u);
  for (auto& e : left) EXPECT_TRUE(OfSide(e, 30) || OfSide(e, 33)) << e;
}

TEST(SpriteDiskCache, TheDefaultPlaceIsTheUsersCacheDirectory) {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  const std::string saved = xdg ? xdg : "";
  ::setenv("XDG_CACHE_HOME", "/tmp/some-cache", 1);
  EXPECT_EQ(eng::SpriteCache::DefaultDiskCacheDir(), fs::path("/tmp/some-cache") / ESCAPE_APP_ID / "sprites");
  ::unsetenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  if (home && *home) {
    EXPECT_EQ(eng::SpriteCache::DefaultDiskCacheDir(), fs::path(home) / ".cache" / ESCAPE_APP_ID / "sprites");
  }
  if (xdg) ::setenv("XDG_CACHE_HOME", saved.c_str(), 1);
}

// Work ahead of need fills the disk cache and keeps nothing in memory.
TEST(SpriteDiskCache, WarmingAheadFillsTheDiskNotTheMemory) {
  if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "no thread to spare on one core";
  ScopedTempDir tmp;
  {
    Cache c(tmp.dir);
    c.c.WarmAhead({{"test/quadrants", 50, 50}, {"test/disc", 20, 20}});
    // The work starts with a frame begun a moment later.
    for (int i = 0; i < 400 && Entries(tmp.dir).size() < 2; ++i) {
      c.c.BeginFrame();
      ::usleep(5000);
    }
    EXPECT_EQ(c.c.Count(), 0u);
  }
  ASSERT_EQ(Entries(tmp.dir).size(), 2u);
  Cache later(tmp.dir);
  later.c.Prefetch({{"test/quadrants", 50, 50}, {"test/disc", 20, 20}});
  EXPECT_EQ(later.c.Rasterised(), 0u);
  EXPECT_EQ(later.c.DiskHits(), 2u);
}

}  // namespace
