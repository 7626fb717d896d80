// Screenshot files: the PNG holds exactly the frame's pixels (as RGB), and
// shots written on the writer's threads all arrive, a failed one told by
// Finish.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "scoped_temp_dir.h"
#include "engine/renderer.h"

namespace {

namespace fs = std::filesystem;

// A frame of noise with flat runs and repeated rows, so that every filter
// and match case of the encoder is met.
void Paint(eng::SoftwareRenderer& r, unsigned seed) {
  std::mt19937 rng(seed);
  SDL_Surface* s = r.Surface();
  for (int y = 0; y < r.Height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<char*>(s->pixels) + y * s->pitch);
    if (y % 7 == 3) {
      std::copy_n(reinterpret_cast<std::uint32_t*>(static_cast<char*>(s->pixels) + (y - 1) * s->pitch), r.Width(), row);
      continue;
    }
    for (int x = 0; x < r.Width(); ++x) row[x] = 0xFF000000u | (x % 5 == 0 ? rng() & 0xFFFFFFu : 0x336699u + y);
  }
}

// Where the PNG differs from the frame, or "" when it holds its pixels.
std::string Compare(const fs::path& png, const eng::SoftwareRenderer& r) {
  SDL_Surface* raw = IMG_Load(png.string().c_str());
  if (!raw) return "cannot read " + png.string();
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  std::string out;
  if (s->w != r.Width() || s->h != r.Height()) out = "another size";
  for (int y = 0; out.empty() && y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const auto p = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(s->pixels) + y * s->pitch)[x];
      if ((p & 0xFFFFFFu) != (r.Pixel(x, y) & 0xFFFFFFu)) {
        out = "pixel " + std::to_string(x) + "," + std::to_string(y) + " differs";
        break;
      }
    }
  SDL_FreeSurface(s);
  return out;
}

TEST(Screenshots, APngHoldsExactlyTheFramesPixels) {
  ScopedTempDir tmp;
  for (auto [w, h] : {std::pair{97, 61}, {720, 1280}, {1, 1}}) {
    eng::SoftwareRenderer r(w, h);
    Paint(r, static_cast<unsigned>(w));
    const fs::path file = tmp.dir / ("frame" + std::to_string(w) + ".png");
    ASSERT_EQ(r.SavePNG(file), "");
    EXPECT_EQ(Compare(file, r), "") << w << "x" << h;
  }
}

TEST(Screenshots, ShotsWrittenOnThreadsAllArriveAndAFailureIsTold) {
  ScopedTempDir tmp;
  std::vector<std::unique_ptr<eng::SoftwareRenderer>> frames;
  {
    eng::ShotWriter writer(2);
    eng::SoftwareRenderer r(120, 90);
    for (unsigned i = 0; i < 6; ++i) {
      Paint(r, i);
      frames.push_back(std::make_unique<eng::SoftwareRenderer>(120, 90));
      Paint(*frames.back(), i);
      // The writer copies the frame: painting over it at once is safe.
      EXPECT_EQ(writer.Save(r, tmp.dir / ("shot" + std::to_string(i) + ".png")), "");
    }
    EXPECT_EQ(writer.Finish(), "");
    for (unsigned i = 0; i < frames.size(); ++i)
      EXPECT_EQ(Compare(tmp.dir / ("shot" + std::to_string(i) + ".png"), *frames[i]), "") << i;

    writer.Save(r, tmp.dir / "missing/shot.png");
    const std::string late = writer.Finish();
    EXPECT_NE(late.find("missing/shot.png"), std::string::npos) << late;
    EXPECT_EQ(writer.Finish(), "") << "a failure is told once";
  }
}

}  // namespace
