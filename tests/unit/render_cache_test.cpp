// The sprite cache: exact drawn sizes, least-recently-used eviction within
// its byte budget, parallel rasterising equal to one at a time, and nothing
// rasterised that a frame does not show.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/test_driver.h"

namespace {

const std::filesystem::path kRoot = eng::SourceRoot() / "tests/fixtures/render";

TEST(SpriteCache, RasterisesAtTheExactDrawnSize) {
  eng::SpriteCache c(kRoot / "sprites");
  for (auto [path, w, h] : {std::tuple{"test/quadrants", 150, 90}, {"test/quadrants", 101, 100}, {"test/quadrants_png", 37, 200}}) {
    auto b = c.Get(path, w, h);
    ASSERT_NE(b, nullptr) << path;
    EXPECT_EQ(b->w, w) << path;
    EXPECT_EQ(b->h, h) << path;
  }
  EXPECT_EQ(c.NaturalSize("test/quadrants").x, 100);
  EXPECT_EQ(c.NaturalSize("test/quadrants_png").y, 100);
}

TEST(SpriteCache, EvictsLeastRecentlyUsedWithinItsBudget) {
  const std::size_t one = 100 * 100 * 4;
  eng::SpriteCache c(kRoot / "sprites", 3 * one + 3 * 100 * sizeof(eng::Bitmap::Span));
  // One sprite a frame.
  auto get = [&](const char* path) {
    c.BeginFrame();
    return c.Get(path, 100, 100);
  };
  get("test/quadrants");  // A
  get("test/white");      // B
  get("test/disc");       // C
  get("test/quadrants");  // A again: a hit
  EXPECT_EQ(c.Rasterised(), 3u);
  get("test/quadrants_png");  // D pushes out B, the least recent
  EXPECT_EQ(c.Count(), 3u);
  EXPECT_LE(c.Bytes(), c.Budget());
  get("test/quadrants");
  EXPECT_EQ(c.Rasterised(), 4u) << "A stayed";
  get("test/white");
  EXPECT_EQ(c.Rasterised(), 5u) << "B was evicted";
}

// A frame that shows more than the budget holds keeps every sprite it
// draws until it is done; the next frame gives the room back.
TEST(SpriteCache, NeverEvictsWhatTheFrameBeingDrawnUses) {
  const std::size_t one = 100 * 100 * 4 + 100 * sizeof(eng::Bitmap::Span);
  eng::SpriteCache c(kRoot / "sprites", 2 * one);
  const std::vector<eng::SpriteCache::Key> frame = {
      {"test/quadrants", 100, 100}, {"test/white", 100, 100}, {"test/disc", 100, 100}, {"test/quadrants_png", 100, 100}};
  c.BeginFrame();
  c.Prefetch(frame);
  EXPECT_EQ(c.Count(), 4u) << "all four stay while the frame is drawn";
  for (auto& k : frame) EXPECT_NE(c.Get(k.path, k.w, k.h), nullptr);
  EXPECT_EQ(c.Rasterised(), 4u) << "none was rasterised twice";
  c.BeginFrame();
  c.Get("test/disc", 100, 100);
  EXPECT_LE(c.Bytes(), c.Budget()) << "the next frame trims back to the budget";
  EXPECT_EQ(c.Rasterised(), 4u);
}

// Without a fixed budget the cache holds a number of screens of the largest
// target drawn, and never shrinks.
TEST(SpriteCache, AnAutomaticBudgetFollowsTheTargetArea) {
  eng::SpriteCache c(kRoot / "sprites");
  c.FitBudgetTo(1080, 1920);
  EXPECT_EQ(c.Budget(), std::size_t{1080} * 1920 * 4 * eng::SpriteCache::kScreensKept);
  c.FitBudgetTo(360, 640);
  EXPECT_EQ(c.Budget(), std::size_t{1080} * 1920 * 4 * eng::SpriteCache::kScreensKept);
  eng::SpriteCache fixed(kRoot / "sprites", 1000);
  fixed.FitBudgetTo(1080, 1920);
  EXPECT_EQ(fixed.Budget(), 1000u);
}

TEST(SpriteCache, PrefetchInParallelGivesTheSamePixels) {
  eng::SpriteCache c(kRoot / "sprites");
  const std::vector<eng::SpriteCache::Key> keys = {
      {"test/quadrants", 300, 300}, {"test/disc", 64, 64}, {"test/white", 10, 20}, {"test/quadrants_png", 90, 90},
      {"test/disc", 64, 64}};
  c.Prefetch(keys);
  EXPECT_EQ(c.Rasterised(), 4u);
  for (auto& k : keys) {
    auto b = c.Get(k.path, k.w, k.h);
    const auto ext = std::filesystem::exists(kRoot / "sprites" / (k.path + ".svg")) ? ".svg" : ".png";
    auto alone = eng::SpriteCache::Load(kRoot / "sprites" / (k.path + ext), k.w, k.h);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(b->px, alone->px) << k.path;
  }
  EXPECT_EQ(c.Rasterised(), 4u) << "every Get after the prefetch is a hit";
}

TEST(SpriteCache, UnreadableSpriteIsLoggedOnceAndDrawsNothing) {
  eng::SpriteCache c(kRoot / "sprites");
  const std::size_t from = eng::Log::Lines().size();
  EXPECT_EQ(c.Get("test/nowhere", 10, 10), nullptr);
  EXPECT_EQ(c.Get("test/nowhere", 20, 20), nullptr);
  std::size_t n = 0;
  for (std::size_t i = from; i < eng::Log::Lines().size(); ++i)
    n += eng::Log::Lines()[i].find("sprite 'test/nowhere' cannot be drawn") != std::string::npos;
  EXPECT_EQ(n, 1u);
}

TEST(FrameDrawer, RasterisesOnlyWhatTheFrameShows) {
  eng::TestDriver d(kRoot);
  d.Load("scenes/ui.yaml");
  eng::FrameDrawer drawer(kRoot);
  EXPECT_EQ(drawer.Sprites().Rasterised(), 0u) << "nothing before the first frame";
  eng::SoftwareRenderer target(720, 1280);
  drawer.Draw(target, d.GetEngine());
  // quadrants at 200 and at 100 (the flipped dial), the PNG at 160, white
  // at 100 (tinted and kept-aspect share it); the hidden disc is not among them.
  EXPECT_EQ(drawer.Sprites().Rasterised(), 4u);
  drawer.Draw(target, d.GetEngine());
  EXPECT_EQ(drawer.Sprites().Rasterised(), 4u) << "the second frame rasterises nothing";
}

}  // namespace
