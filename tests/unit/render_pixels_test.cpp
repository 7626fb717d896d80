// The fixture scene with every element kind, drawn headless to PNG through
// the `shot` command and read back: pixels at chosen points, not a golden
// image. Canvas point (x, y) is pixel (x + 360, 640 - y).
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "scoped_temp_dir.h"
#include "engine/app.h"
#include "engine/renderer.h"
#include "engine/test_driver.h"
#include "engine/ui.h"

namespace {

struct Rgb {
  int r, g, b;
};

std::ostream& operator<<(std::ostream& o, Rgb c) { return o << "(" << c.r << "," << c.g << "," << c.b << ")"; }

class Png {
 public:
  explicit Png(const std::filesystem::path& file) {
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    if (raw) s_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
  }
  ~Png() { SDL_FreeSurface(s_); }
  bool Ok() const { return s_ != nullptr; }
  int W() const { return s_->w; }
  int H() const { return s_->h; }
  Rgb At(int x, int y) const {
    const auto p = static_cast<const std::uint32_t*>(s_->pixels)[y * (s_->pitch / 4) + x];
    return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
  }
  // Pixels brighter than 200 in every channel inside [x0, x1) x [y0, y1).
  int Bright(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (Rgb c = At(x, y); c.r > 200 && c.g > 200 && c.b > 200) ++n;
    return n;
  }

 private:
  SDL_Surface* s_ = nullptr;
};

bool Near(Rgb a, Rgb b, int tol = 3) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

const Rgb kBackground{51, 51, 51};

struct PixelCase {
  const char* what;
  int x, y;
  Rgb want;
};

// Blends: 0.5 red over the background is 153,26,26; white at 0.5 and 0.25
// panel-group opacity is 153 and 102.
const PixelCase kPixels[] = {
    {"background", 5, 5, kBackground},
    {"SVG top left", 110, 190, {255, 0, 0}},
    {"SVG top right", 210, 190, {0, 255, 0}},
    {"SVG bottom left", 110, 290, {0, 0, 255}},
    {"SVG bottom right", 210, 290, {255, 255, 0}},
    {"PNG top left", 520, 200, {255, 0, 0}},
    {"PNG bottom right", 600, 280, {255, 255, 0}},
    {"white sprite times tint", 360, 240, {0, 128, 255}},
    {"image without sprite: tint with alpha", 110, 440, {153, 26, 26}},
    {"panel group at 0.5", 260, 440, {153, 153, 153}},
    {"nested panel groups multiply", 260, 560, {102, 102, 102}},
    {"kept aspect: centre", 510, 440, {0, 255, 0}},
    {"kept aspect: left of the square", 420, 440, kBackground},
    {"kept aspect: right of the square", 600, 440, kBackground},
    {"hidden node draws nothing", 110, 640, kBackground},
    {"disabled image draws nothing", 260, 640, kBackground},
    {"turned 180 about y: mirrored top left", 435, 615, {0, 255, 0}},
    {"turned 180 about y: mirrored top right", 485, 615, {255, 0, 0}},
    {"turned 60 about y: inside the half width", 640, 640, {0, 0, 255}},
    {"turned 60 about y: outside the half width", 675, 640, kBackground},
    {"turned 90 about z: bar stands up", 110, 780, {255, 255, 0}},
    {"turned 90 about z: no longer wide", 160, 840, kBackground},
    {"button at rest", 360, 1200, {255, 255, 255}},
};

class RenderPixels : public ::testing::Test {
 protected:
  void SetUp() override {
    driver = std::make_unique<eng::TestDriver>(eng::SourceRoot() / "tests/fixtures/render");
    driver->Load("scenes/ui.yaml");
    drawer = std::make_unique<eng::FrameDrawer>(driver->GetEngine().AssetRoot());
    driver->Runner().screenshotDir = tmp.dir;
    driver->Runner().screenshot = [this](const std::string& path) {
      return eng::SaveScreenshot(driver->GetEngine(), *drawer, path);
    };
  }
  ScopedTempDir tmp;
  std::unique_ptr<eng::TestDriver> driver;
  std::unique_ptr<eng::FrameDrawer> drawer;
};

TEST_F(RenderPixels, EveryElementKindAtChosenPoints) {
  ASSERT_EQ(driver->Script("shot ui\n"), "");
  Png png(tmp.dir / "ui.png");
  ASSERT_TRUE(png.Ok());
  ASSERT_EQ(png.W(), 720);
  ASSERT_EQ(png.H(), 1280);
  for (const auto& c : kPixels) EXPECT_TRUE(Near(png.At(c.x, c.y), c.want)) << c.what << ": got " << png.At(c.x, c.y) << " want " << c.want;
}

TEST_F(RenderPixels, TextIsDrawnInsideItsBox) {
  ASSERT_TRUE(drawer->HasFont()) << "no font with Japanese glyphs (fonts-noto-cjk)";
  ASSERT_EQ(driver->Script("shot ui\n"), "");
  Png png(tmp.dir / "ui.png");
  ASSERT_TRUE(png.Ok());
  // Label: box x 160..560, y 800..880, centred; the Japanese word is its right part.
  EXPECT_GT(png.Bright(160, 800, 560, 880), 300);
  EXPECT_GT(png.Bright(420, 800, 500, 880), 100) << "no Japanese glyphs";
  EXPECT_EQ(png.Bright(160, 760, 560, 798), 0) << "text above its box";
  // Wrapped, upper left in x 510..710, y 890..1090: a third line exists.
  EXPECT_GT(png.Bright(510, 1010, 710, 1080), 50) << "did not wrap";
  EXPECT_EQ(png.Bright(712, 890, 720, 1090), 0) << "wrapped text ran past its box";
  // A line feed: both halves of x 60..360, y 980..1100 hold text.
  EXPECT_GT(png.Bright(60, 980, 360, 1040), 50);
  EXPECT_GT(png.Bright(60, 1040, 360, 1100), 50);
}

TEST_F(RenderPixels, PressedButtonIsDarker) {
  driver->Get<eng::Button>("/UI/Press")->pressed = true;
  ASSERT_EQ(driver->Script("shot pressed\n"), "");
  Png png(tmp.dir / "pressed.png");
  ASSERT_TRUE(png.Ok());
  EXPECT_TRUE(Near(png.At(360, 1200), {199, 199, 199})) << png.At(360, 1200);
}

// A cross-fade blends the frame drawn just before the change over the next
// ones, fading over its length; the scene itself changed at once.
TEST(RenderCrossFade, TheFrameBeforeFadesOutOverTheNewOne) {
  eng::TestDriver d(eng::SourceRoot() / "tests/fixtures/render");
  d.Load("scenes/ui.yaml");
  eng::Engine& e = d.GetEngine();
  eng::Node* hidden = d.Find("/UI/Hidden");  // a magenta disc at pixel (110, 640)
  auto red = [](eng::SoftwareRenderer& t) { return static_cast<int>((t.Pixel(110, 640) >> 16) & 255); };
  auto green = [](eng::SoftwareRenderer& t) { return static_cast<int>((t.Pixel(110, 640) >> 8) & 255); };

  for (bool fades : {true, false}) {
    hidden->SetActive(false);
    eng::FrameDrawer drawer(e.AssetRoot());
    drawer.EnableCrossFades(fades);
    eng::SoftwareRenderer target(720, 1280);
    d.Frames(1);
    drawer.Draw(target, e);
    ASSERT_NEAR(red(target), 51, 3);  // the background
    hidden->SetActive(true);
    e.CrossFade(0.5f);
    d.Frames(1);
    drawer.Draw(target, e);
    if (!fades) {
      EXPECT_EQ(red(target), 255) << "without cross-fades the new frame shows at once";
      continue;
    }
    EXPECT_LT(red(target), 80) << "at first the old frame covers the new one";
    EXPECT_TRUE(drawer.CrossFading());
    d.Advance(0.25f);
    drawer.Draw(target, e);
    EXPECT_GT(red(target), 120);
    EXPECT_LT(red(target), 190) << "half way, half each";
    EXPECT_GT(green(target), 10) << "the old frame's own colour shows through";
    d.Advance(0.3f);
    drawer.Draw(target, e);
    EXPECT_EQ(red(target), 255);
    EXPECT_FALSE(drawer.CrossFading());

    // A request long after the last drawn frame has no frame to fade from.
    hidden->SetActive(false);
    d.Advance(1.0f);
    e.CrossFade(0.5f);
    d.Frames(1);
    drawer.Draw(target, e);
    EXPECT_NEAR(red(target), 51, 3);
    EXPECT_FALSE(drawer.CrossFading());
  }
}

// The headless back end loads the start scene and wires `shot` itself when
// --screenshot-dir is given; its sprites are kept in the cache it is given.
TEST(RenderHeadless, ShotWritesPngWithoutAWindow) {
  ScopedTempDir tmp;
  const auto script = tmp.dir / "s.walk";
  std::ofstream(script) << "shot first\nwait 0.1\nshot second\n";
  eng::TestDriver d(eng::SourceRoot() / "tests/fixtures/render");
  eng::AppOptions o;
  o.headless = true;
  o.script = script;
  o.startScene = "scenes/ui.yaml";
  o.screenshotDir = tmp.dir / "shots";
  o.spriteCacheDir = tmp.dir / "cache";
  ASSERT_EQ(eng::RunHeadless(d.GetEngine(), o, d.Runner()), 0);
  EXPECT_NE(d.Find("/UI/Quadrants"), nullptr) << "the start scene was not loaded";
  Png first(o.screenshotDir / "first.png");
  ASSERT_TRUE(first.Ok());
  EXPECT_TRUE(Near(first.At(110, 190), {255, 0, 0})) << first.At(110, 190);
  EXPECT_TRUE(Png(o.screenshotDir / "second.png").Ok());
  EXPECT_FALSE(std::filesystem::is_empty(o.spriteCacheDir)) << "no sprite was kept in the cache given";
}

}  // namespace
