// Drawing benchmarks on generated art (written once per run into a temporary
// asset root):
//  - one frame of a game view with 60 images and 20 texts, software renderer
//    at 720 x 1280, sprites and texts cached: drawn whole (target under
//    4 ms), unchanged (nothing to draw: the cost of finding that out), and
//    with one button pressed (its rectangle drawn again);
//  - the first frame of 40 room-size pictures (720 x 720, all in one frame),
//    from the start of the scene load, with no sprite cache on disk (target
//    under 1.2 s) and with it filled by an earlier run (target under
//    0.15 s); and one frame of 70, which passes the memory cache's budget:
//    each is rasterised once (counter rasterised = 70);
//  - the first frame of a scene that names 150 SVG sprites (room views at
//    720 x 720, close-ups at 520 x 520, icons at 96 x 96) with ten in its
//    first view, from the start of the scene load (target under 150 ms), with
//    the frame's misses rasterised on 4 threads and, to compare, on 1;
//  - one room-view SVG rasterised alone;
//  - peak memory of an `escape --headless` run that shows each of the 150 once
//    (target under 150 MB), read from the child's /proc status while it runs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "bench_support.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/scene_manager.h"
#include "engine/test_driver.h"
#include "engine/ui.h"

namespace {

namespace fs = std::filesystem;

constexpr int kViews = 15, kPerView = 10;  // 150 sprites

const char* kPalette[] = {"#17393F", "#2C6670", "#6FB7AE", "#B57826", "#E5B04E", "#F6ECD6", "#D9604C", "#8F8896"};

// A picture of about the weight of a stage's art: a gradient wall and floor,
// then outlined furniture, rounded boxes, discs and curved strokes.
std::string picture(int w, int h, int shapes, unsigned seed) {
  std::mt19937 rng(seed);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  auto col = [&] { return kPalette[pick(8)]; };
  std::ostringstream s;
  s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h << "\" viewBox=\"0 0 " << w << " "
    << h << "\">\n<defs><linearGradient id=\"wall\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\"><stop offset=\"0%\" stop-color=\""
    << col() << "\"/><stop offset=\"100%\" stop-color=\"" << col()
    << "\"/></linearGradient><radialGradient id=\"glow\" cx=\"50%\" cy=\"40%\" r=\"50%\"><stop offset=\"0%\" "
       "stop-color=\"#F6ECD6\" stop-opacity=\"0.6\"/><stop offset=\"100%\" stop-color=\"#F6ECD6\" stop-opacity=\"0\"/>"
       "</radialGradient></defs>\n";
  // Views are opaque; icons are shapes on transparency, blended.
  const bool icon = w <= 200;
  if (!icon) {
    s << "<rect width=\"" << w << "\" height=\"" << h * 2 / 3 << "\" fill=\"url(#wall)\"/>\n";
    s << "<rect y=\"" << h * 2 / 3 << "\" width=\"" << w << "\" height=\"" << h - h * 2 / 3 << "\" fill=\"" << col() << "\"/>\n";
  }
  s << "<rect width=\"" << w << "\" height=\"" << h << "\" fill=\"url(#glow)\"/>\n";
  for (int i = 0; i < shapes; ++i) {
    const int x = pick(w), y = pick(h), sw = 8 + pick(std::max(9, w / 3)), sh = 8 + pick(std::max(9, h / 3));
    switch (i % 4) {
      case 0:
        s << "<rect x=\"" << x - sw / 2 << "\" y=\"" << y - sh / 2 << "\" width=\"" << sw << "\" height=\"" << sh
          << "\" rx=\"" << 2 + pick(12) << "\" fill=\"" << col() << "\" stroke=\"#2B2233\" stroke-width=\"4\"/>\n";
        break;
      case 1:
        s << "<circle cx=\"" << x << "\" cy=\"" << y << "\" r=\"" << 4 + sw / 4 << "\" fill=\"" << col()
          << "\" stroke=\"#2B2233\" stroke-width=\"3\" opacity=\"0.9\"/>\n";
        break;
      case 2:
        s << "<path d=\"M" << x << " " << y << " Q" << x + sw / 2 << " " << y - sh << " " << x + sw << " " << y << " T"
          << x + 2 * sw << " " << y << "\" fill=\"none\" stroke=\"" << col() << "\" stroke-width=\"" << 2 + pick(6)
          << "\" stroke-linecap=\"round\"/>\n";
        break;
      default:
        s << "<path d=\"M" << x << " " << y << " l" << sw / 2 << " " << -sh / 2 << " l" << sw / 2 << " " << sh / 2 << " l"
          << -sw / 2 << " " << sh / 2 << " Z\" fill=\"" << col() << "\" stroke=\"#2B2233\" stroke-width=\"4\" "
          << "stroke-linejoin=\"round\"/>\n";
    }
  }
  s << "</svg>\n";
  return s.str();
}

// ESCAPE_BENCH_ART=DIR writes the art there and keeps it, so the show-all
// run can be repeated by hand (for example under /usr/bin/time -v).
struct Art {
  fs::path root;
  bool keep = false;
  std::vector<std::pair<std::string, int>> sprites;  // path, drawn size

  Art() {
    if (const char* dir = std::getenv("ESCAPE_BENCH_ART"); dir && *dir) {
      root = dir;
      keep = true;
    } else {
      std::string t = (fs::temp_directory_path() / "escape-render-bench-XXXXXX").string();
      root = mkdtemp(t.data());
    }
    fs::create_directories(root / "sprites/gen");
    fs::create_directories(root / "scenes");
    auto write = [&](const fs::path& rel, const std::string& text) { std::ofstream(root / rel, std::ios::binary) << text; };
    // 150: 70 room views, 20 close-ups, 60 icons.
    for (int i = 0; i < kViews * kPerView; ++i) {
      const int size = i < 70 ? 720 : i < 90 ? 520 : 96;
      const int shapes = size == 720 ? 60 : size == 520 ? 40 : 8;
      const std::string name = "gen/s" + std::to_string(i);
      write("sprites/" + name + ".svg", picture(size, size, shapes, 1000 + i));
      sprites.emplace_back(name, size);
    }
    write("sprites/gen/bg.svg", picture(720, 1280, 30, 7));
    write("sprites/gen/bar.svg", picture(720, 140, 12, 8));
    // The first view holds three room-size layers and seven icons; each
    // view k of scene k is shown, the others hidden.
    std::vector<std::vector<int>> views(kViews);
    int room = 0, icon = 90, close = 70;
    for (int v = 0; v < kViews; ++v) {
      for (int k = 0; k < 3 && room < 70; ++k) views[v].push_back(room++);
      if (v % 1 == 0 && close < 90) views[v].push_back(close++);
      while (static_cast<int>(views[v].size()) < kPerView) {
        if (icon < 150)
          views[v].push_back(icon++);
        else if (room < 70)
          views[v].push_back(room++);
        else
          views[v].push_back(close++);
      }
    }
    // The first view: no close-up, so seven icons.
    std::string build = "scenes:\n";
    for (int shown = 0; shown < kViews; ++shown) {
      std::ostringstream s;
      s << "nodes:\n  - name: Stage\n    size: [720, 1280]\n    children:\n";
      for (int v = 0; v < kViews; ++v) {
        s << "      - name: View" << v << "\n        active: " << (v == shown ? "true" : "false")
          << "\n        size: [720, 1280]\n        children:\n";
        int slot = 0;
        for (int i : views[v]) {
          const int size = sprites[i].second;
          const bool big = size >= 520;
          const int x = big ? 0 : -300 + 100 * (slot % 7), y = big ? 180 : -250;
          if (!big) ++slot;
          s << "          - name: P" << i << "\n            position: [" << x << ", " << y << "]\n            size: [" << size
            << ", " << size << "]\n            components: [{type: Image, sprite: " << sprites[i].first << "}]\n";
        }
      }
      const std::string file = "scenes/view" + std::to_string(shown) + ".yaml";
      write(file, s.str());
      build += "  - " + file + "\n";
    }
    write("scenes/game.yaml", gameView());
    build += "  - scenes/game.yaml\n";
    for (int n : {40, 70}) {
      std::ostringstream rooms;
      rooms << "nodes:\n  - name: Rooms\n    size: [720, 1280]\n    children:\n";
      for (int i = 0; i < n; ++i)
        rooms << "      - name: R" << i << "\n        position: [0, 180]\n        size: [720, 720]\n"
              << "        components: [{type: Image, sprite: gen/s" << i << "}]\n";
      write("scenes/rooms" + std::to_string(n) + ".yaml", rooms.str());
    }
    write("build.yaml", build);
    std::string walk;
    for (int v = 0; v < kViews; ++v) walk += "load " + std::to_string(v) + "\nshot view" + std::to_string(v) + "\n";
    write("show_all.walk", walk);
  }
  ~Art() {
    if (!keep) fs::remove_all(root);
  }

  // A game view: background, top bar with three buttons and a name, the
  // room with 20 objects and 12 dial letters, 17 hot spots (transparent),
  // three arrows, the item bar with six slots, icons and counts, a banner.
  std::string gameView() const {
    std::ostringstream s;
    int images = 0, texts = 0;
    auto img = [&](const std::string& name, int x, int y, int w, int h, const std::string& extra) {
      ++images;
      s << "      - name: " << name << "\n        position: [" << x << ", " << y << "]\n        size: [" << w << ", " << h
        << "]\n        components: [{type: Image" << extra << "}]\n";
    };
    auto txt = [&](const std::string& name, int x, int y, int w, int h, const std::string& text, int font) {
      ++texts;
      s << "      - name: " << name << "\n        position: [" << x << ", " << y << "]\n        size: [" << w << ", " << h
        << "]\n        components: [{type: Text, text: \"" << text << "\", fontSize: " << font << "}]\n";
    };
    s << "nodes:\n  - name: Game\n    size: [720, 1280]\n    children:\n";
    img("Bg", 0, 0, 720, 1280, ", sprite: gen/bg");
    img("TopBar", 0, 590, 720, 100, ", sprite: gen/bar");
    for (int i = 0; i < 3; ++i) img("Top" + std::to_string(i), i == 0 ? -310 : 220 + 90 * (i - 1), 590, 88, 88, ", sprite: gen/s" + std::to_string(90 + i));
    txt("RoomName", 0, 590, 296, 58, "Kitchen 台所", 32);
    img("Room", 0, 180, 720, 720, ", sprite: gen/s0");
    for (int i = 0; i < 20; ++i)
      img("Object" + std::to_string(i), -280 + 60 * (i % 10), 40 + 160 * (i / 10), 96, 96, ", sprite: gen/s" + std::to_string(100 + i));
    for (int i = 0; i < 12; ++i) txt("Letter" + std::to_string(i), -275 + 50 * i, 400, 44, 44, std::string(1, 'A' + i), 36);
    for (int i = 0; i < 17; ++i)
      img("Hot" + std::to_string(i), -300 + 36 * i, 300, 88, 88, ", color: [1, 1, 1, 0]");
    img("Left", -312, 180, 88, 88, ", sprite: gen/s93");
    img("Right", 312, 180, 88, 88, ", sprite: gen/s94");
    img("Back", 0, -132, 88, 88, ", sprite: gen/s95");
    img("ItemBar", 0, -250, 720, 140, ", sprite: gen/bar");
    for (int i = 0; i < 6; ++i) {
      img("Slot" + std::to_string(i), -290 + 116 * i, -250, 108, 108, ", sprite: gen/s" + std::to_string(96 + i));
      img("Icon" + std::to_string(i), -290 + 116 * i, -250, 96, 96, ", sprite: gen/s" + std::to_string(130 + i));
      txt("Count" + std::to_string(i), -260 + 116 * i, -290, 40, 30, std::to_string(i + 1), 24);
    }
    img("Banner", 0, -590, 720, 100, ", sprite: gen/bar");
    txt("BannerText", 0, -590, 400, 60, "Escape Collection", 30);
    if (images != 60 || texts != 20) throw std::logic_error("the game view is not 60 images and 20 texts");
    return s.str();
  }
};

Art& art() {
  static Art a;
  return a;
}

// The game view, laid out and rasterised once.
struct GameView {
  eng::TestDriver d{art().root};
  eng::FrameDrawer drawer{art().root};
  eng::SoftwareRenderer target{720, 1280};
  GameView() {
    eng::Log::SetQuiet(true);
    d.Load("scenes/game.yaml");
    drawer.Draw(target, d.GetEngine());
  }
};

void BM_DrawGameView60Images20Texts(benchmark::State& state) {
  GameView v;
  for (auto _ : state) {
    state.PauseTiming();
    v.target.Clear({0, 0, 0, 1});  // someone else drew on it: drawn whole
    state.ResumeTiming();
    v.drawer.Draw(v.target, v.d.GetEngine());
    benchmark::DoNotOptimize(v.target.Pixel(360, 640));
  }
  state.counters["sprites_cached"] = static_cast<double>(v.drawer.Sprites().Count());
}
ESCAPE_BENCHMARK(BM_DrawGameView60Images20Texts)->Unit(benchmark::kMillisecond);

// Nothing changed since the last frame: the items are collected and
// compared, nothing is drawn.
void BM_DrawGameViewUnchanged(benchmark::State& state) {
  GameView v;
  long drawn = 0;
  for (auto _ : state) drawn += !v.drawer.Draw(v.target, v.d.GetEngine()).Empty();
  state.counters["frames_drawn"] = static_cast<double>(drawn);
}
ESCAPE_BENCHMARK(BM_DrawGameViewUnchanged)->Unit(benchmark::kMicrosecond);

// A slot pressed and let go in turn: its rectangle is drawn again.
void BM_DrawGameViewOneSlotPressed(benchmark::State& state) {
  GameView v;
  eng::Node* slot = v.d.Find("/Game/Slot2");
  if (!slot) throw std::runtime_error("the game view has no Slot2");
  auto* button = slot->AddComponent<eng::Button>();
  long long area = 0;
  for (auto _ : state) {
    button->pressed = !button->pressed;
    area += v.drawer.Draw(v.target, v.d.GetEngine()).Area();
  }
  state.counters["pixels_drawn"] = static_cast<double>(area) / static_cast<double>(state.iterations());
}
ESCAPE_BENCHMARK(BM_DrawGameViewOneSlotPressed)->Unit(benchmark::kMicrosecond);

// The same frame while a cross-fade is under way: the frame before it is
// blended over the whole target as well (a fade that never ends, since the
// clock does not move).
void BM_DrawGameViewCrossFading(benchmark::State& state) {
  eng::Log::SetQuiet(true);
  eng::TestDriver d(art().root);
  d.Load("scenes/game.yaml");
  eng::FrameDrawer drawer(art().root);
  drawer.EnableCrossFades(true);
  eng::SoftwareRenderer target(720, 1280);
  drawer.Draw(target, d.GetEngine());
  d.GetEngine().CrossFade(1e6f);
  drawer.Draw(target, d.GetEngine());  // takes the picture that fades
  if (!drawer.CrossFading()) throw std::runtime_error("the cross-fade did not start");
  for (auto _ : state) {
    drawer.Draw(target, d.GetEngine());
    benchmark::DoNotOptimize(target.Pixel(360, 640));
  }
}
ESCAPE_BENCHMARK(BM_DrawGameViewCrossFading)->Unit(benchmark::kMillisecond);

// What a cross-fade costs once, when it starts: a copy of the frame.
void BM_SnapshotFrame720x1280(benchmark::State& state) {
  eng::SoftwareRenderer target(720, 1280);
  target.Clear({0.2f, 0.3f, 0.4f, 1});
  for (auto _ : state) benchmark::DoNotOptimize(target.Snapshot());
}
ESCAPE_BENCHMARK(BM_SnapshotFrame720x1280)->Unit(benchmark::kMillisecond);

// From the start of the scene load to the first frame drawn; the engine is
// made before the clock starts, the drawer (and its empty cache) within.
void BM_FirstFrame150Svgs(benchmark::State& state) {
  eng::Log::SetQuiet(true);
  eng::TestDriver d(art().root);
  eng::SoftwareRenderer target(720, 1280);
  std::size_t rasterised = 0;
  for (auto _ : state) {
    eng::FrameDrawer drawer(art().root);
    drawer.Sprites().SetRasterThreads(static_cast<unsigned>(state.range(0)));
    d.GetEngine().Scenes().LoadNow("scenes/view0.yaml", 0);
    drawer.Draw(target, d.GetEngine());
    rasterised = drawer.Sprites().Rasterised();
  }
  state.counters["rasterised"] = static_cast<double>(rasterised);
}
ESCAPE_BENCHMARK(BM_FirstFrame150Svgs)->Arg(4)->Arg(1)->ArgName("threads")->Unit(benchmark::kMillisecond);

void BM_RasteriseRoomSvg720(benchmark::State& state) {
  const fs::path file = art().root / "sprites/gen/s0.svg";
  for (auto _ : state) benchmark::DoNotOptimize(eng::SpriteCache::Load(file, 720, 720));
}
ESCAPE_BENCHMARK(BM_RasteriseRoomSvg720)->Unit(benchmark::kMillisecond);

// From the start of the load of a scene of n room-size pictures to its first
// frame, with a fresh drawer (an empty memory cache); the disk cache is
// emptied before each run (cold) or filled by a run before the first
// (warm).
void FirstFrameRooms(benchmark::State& state, int n, bool warm) {
  eng::Log::SetQuiet(true);
  eng::TestDriver d(art().root);
  eng::SoftwareRenderer target(720, 1280);
  const fs::path cache = escape_bench::TempDir("sprite_cache");
  const std::string scene = "scenes/rooms" + std::to_string(n) + ".yaml";
  auto frame = [&] {
    eng::FrameDrawer drawer(art().root);
    drawer.Sprites().UseDiskCache(cache);
    d.GetEngine().Scenes().LoadNow(scene);
    drawer.Draw(target, d.GetEngine());
    return std::pair{drawer.Sprites().Rasterised(), drawer.Sprites().DiskHits()};
  };
  if (warm) frame();
  std::pair<std::size_t, std::size_t> made{};
  for (auto _ : state) {
    if (!warm) {
      state.PauseTiming();
      fs::remove_all(cache);
      state.ResumeTiming();
    }
    made = frame();
  }
  fs::remove_all(cache);
  state.counters["rasterised"] = static_cast<double>(made.first);
  state.counters["from_disk"] = static_cast<double>(made.second);
}

void BM_FirstFrame40RoomPicturesCold(benchmark::State& state) { FirstFrameRooms(state, 40, false); }
ESCAPE_BENCHMARK(BM_FirstFrame40RoomPicturesCold)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_FirstFrame40RoomPicturesWarm(benchmark::State& state) { FirstFrameRooms(state, 40, true); }
ESCAPE_BENCHMARK(BM_FirstFrame40RoomPicturesWarm)->Unit(benchmark::kMillisecond)->UseRealTime();

// One frame of 70 room-size pictures, past the memory cache's budget, drawn
// twice (the second time whole again): each picture is rasterised once, the
// second frame reads those the first had to let go from the disk cache.
void BM_Frame70RoomPictures(benchmark::State& state) {
  eng::Log::SetQuiet(true);
  eng::TestDriver d(art().root);
  eng::SoftwareRenderer target(720, 1280);
  const fs::path cache = escape_bench::TempDir("sprite_cache_70");
  std::size_t rasterised = 0, fromDisk = 0, budget = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(cache);
    state.ResumeTiming();
    eng::FrameDrawer drawer(art().root);
    drawer.Sprites().UseDiskCache(cache);
    d.GetEngine().Scenes().LoadNow("scenes/rooms70.yaml");
    drawer.Draw(target, d.GetEngine());
    target.Clear({0, 0, 0, 1});
    drawer.Draw(target, d.GetEngine());
    rasterised = drawer.Sprites().Rasterised();
    fromDisk = drawer.Sprites().DiskHits();
    budget = drawer.Sprites().Budget();
  }
  fs::remove_all(cache);
  state.counters["rasterised"] = static_cast<double>(rasterised);
  state.counters["from_disk"] = static_cast<double>(fromDisk);
  state.counters["budget_MB"] = static_cast<double>(budget) / (1 << 20);
}
ESCAPE_BENCHMARK(BM_Frame70RoomPictures)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Peak resident memory of a whole `escape --headless` run that loads each of
// the 15 views and draws it (a screenshot), so every sprite is shown once.
void BM_ShowAll150PeakMemory(benchmark::State& state) {
  const fs::path bin = escape_bench::EscapeBinary();
  if (!fs::exists(bin)) {
    state.SkipWithError("escape is not built next to escape_bench");
    return;
  }
  long peakKb = 0;
  for (auto _ : state) {
    const fs::path data = art().root / "data", shots = art().root / "shots";
    const std::string walk = (art().root / "show_all.walk").string(), assets = art().root.string();
    // The sprite cache of this run only.
    const fs::path cache = escape_bench::TempDir("show_all_cache");
    const bool ok = escape_bench::RunChild(bin,
                                           {"escape", "--headless", "--assets", assets, "--data-dir", data.string(),
                                            "--screenshot-dir", shots.string(), "--script", walk},
                                           {{"XDG_CACHE_HOME", cache.string()}}, peakKb);
    fs::remove_all(cache);
    if (!ok) {
      state.SkipWithError("the show-all run failed");
      return;
    }
  }
  state.counters["peak_MB"] = peakKb / 1024.0;
}
ESCAPE_BENCHMARK(BM_ShowAll150PeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
