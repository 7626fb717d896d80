#include "engine/app.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/reflect.h"
#include "engine/renderer.h"
#include "engine/scene_manager.h"
#include "engine/script.h"
#include "engine/settings.h"
#include "engine/sound_mixer.h"
#include "engine/ui.h"

namespace eng {

namespace {

const char* kHelp =
    "usage: escape [options] [SCENE]\n"
    "  SCENE                  build index or scene file to start in (default 0)\n"
    "  --headless             run without a window on a virtual clock\n"
    "  --script FILE          play a script, then quit (exit 0 only if every line held)\n"
    "  --data-dir DIR         where saves go (default $XDG_DATA_HOME/APP_ID)\n"
    "  --assets DIR           asset root with build.yaml (default the game's assets/)\n"
    "  --lang NAME            system language the platform reports (English, Japanese, ...)\n"
    "  --seed N               seed of the random generator (random otherwise, and logged)\n"
    "  --set KEY=VALUE        a setting of the simulated services\n"
    "  --screenshot-dir DIR   where `shot NAME` writes NAME.png\n"
    "  --sprite-cache DIR     where rasterised sprites are kept between runs\n"
    "                         (default $XDG_CACHE_HOME/APP_ID/sprites)\n"
    "  --frames N             quit after N frames (1: once the first is on screen)\n"
    "  --report-frames        window: at the end print how many frames ran and how\n"
    "                         many of them had to be drawn and shown; print each\n"
    "                         pause (window minimised or hidden) and resume\n"
    "  --print-layout PATH    window: print \"layout PATH X Y\", the node's centre in\n"
    "                         window coordinates, after the first frame and each resize\n"
    "  --list-components      every component type: base, fields, click operations\n"
    "  --help, --version\n";

std::filesystem::path executableDir() {
  char buf[4096];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
  if (n <= 0) return std::filesystem::current_path();
  buf[n] = '\0';
  return std::filesystem::path(buf).parent_path();
}

std::filesystem::path defaultAssets() {
  for (auto p : {executableDir() / ".." / "assets", executableDir() / "assets", std::filesystem::current_path() / "assets"})
    if (std::filesystem::exists(p / "build.yaml")) return std::filesystem::weakly_canonical(p);
  return std::filesystem::current_path() / "assets";
}

std::filesystem::path defaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::filesystem::path(xdg) / ESCAPE_APP_ID;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / ESCAPE_APP_ID;
}

void listComponents() {
  for (const TypeInfo* t : TypeRegistry::All()) {
    std::string line = t->name;
    const std::string base = t->BaseName();
    line += " : " + (base.empty() ? std::string("-") : base);
    if (!t->create) line += " (abstract)";
    line += " | fields:";
    for (auto& f : t->fields) line += " " + f.name + "=" + f.kind;
    line += " | clicks:";
    for (auto& c : t->clicks) line += " " + c.name;
    std::printf("%s\n", line.c_str());
  }
}

}  // namespace

int ParseArguments(int argc, char** argv, AppOptions& o) {
  auto value = [&](int& i, const char* flag) -> std::string {
    if (i + 1 >= argc) {
      std::fprintf(stderr, "escape: %s needs a value\n", flag);
      std::exit(2);
    }
    return argv[++i];
  };
  bool sceneGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::printf("%s", kHelp);
      return 0;
    } else if (a == "--version") {
      std::printf("escape %s\n", ESCAPE_VERSION);
      return 0;
    } else if (a == "--list-components") {
      listComponents();
      return 0;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--script") {
      o.script = value(i, "--script");
    } else if (a == "--data-dir") {
      o.dataDir = value(i, "--data-dir");
    } else if (a == "--assets") {
      o.assetRoot = value(i, "--assets");
    } else if (a == "--screenshot-dir") {
      o.screenshotDir = value(i, "--screenshot-dir");
    } else if (a == "--sprite-cache") {
      o.spriteCacheDir = value(i, "--sprite-cache");
    } else if (a == "--lang") {
      o.language = value(i, "--lang");
    } else if (a == "--seed") {
      o.seed = static_cast<unsigned>(std::strtoul(value(i, "--seed").c_str(), nullptr, 10));
    } else if (a == "--frames") {
      o.frames = std::strtol(value(i, "--frames").c_str(), nullptr, 10);
    } else if (a == "--report-frames") {
      o.reportFrames = true;
    } else if (a == "--print-layout") {
      o.printLayout.push_back(value(i, "--print-layout"));
    } else if (a == "--set") {
      const std::string kv = value(i, "--set");
      const auto eq = kv.find('=');
      if (eq == std::string::npos) {
        std::fprintf(stderr, "escape: --set needs KEY=VALUE\n");
        return 2;
      }
      o.settings.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
    } else if (!a.empty() && a[0] == '-') {
      std::fprintf(stderr, "escape: unknown option %s (see --help)\n", a.c_str());
      return 2;
    } else if (!sceneGiven) {
      o.startScene = a;
      sceneGiven = true;
    } else {
      std::fprintf(stderr, "escape: more than one scene given\n");
      return 2;
    }
  }
  return -1;
}

int RunApp(const AppOptions& given) {
  AppOptions o = given;
  if (!o.headless && !DisplayAvailable()) {
    std::fprintf(stderr,
                 "escape: no display found (DISPLAY and WAYLAND_DISPLAY are unset).\n"
                 "Run with --headless to play without a window, e.g. escape --headless --script FILE\n");
    return 2;
  }
  if (!o.script.empty() && o.assetRoot.empty()) {
    // A script that plays on another asset root says so on its first line,
    // relative to the project root (the asset root's parent).
    const std::string assets = ScriptRunner::AssetsLine(o.script);
    if (!assets.empty()) o.assetRoot = defaultAssets().parent_path() / assets;
  }
  if (o.assetRoot.empty()) o.assetRoot = defaultAssets();
  if (o.dataDir.empty()) o.dataDir = defaultDataDir();
  if (o.spriteCacheDir.empty()) o.spriteCacheDir = SpriteCache::DefaultDiskCacheDir();
  if (o.language.empty()) o.language = Platform::LanguageFromEnvironment();
  // Without its build list an asset root has no scene to start: say so rather
  // than that scene 0 is missing.
  if (std::error_code ec; !std::filesystem::is_regular_file(o.assetRoot / "build.yaml", ec)) {
    std::fprintf(stderr, "escape: no build.yaml in %s\n", o.assetRoot.string().c_str());
    return 2;
  }
  for (auto& [k, v] : o.settings) {
    if (!Settings::IsKnownKey(k)) {
      std::fprintf(stderr, "escape: --set: %s\n", Settings::UnknownKeyMessage(k).c_str());
      return 2;
    }
  }

  EngineConfig config;
  config.assetRoot = o.assetRoot;
  config.dataDir = o.dataDir;
  config.seed = o.seed;
  config.systemLanguage = o.language;
  try {
    Engine engine(config);
    for (auto& [k, v] : o.settings) engine.GetSettings().Set(k, v);
    ScriptRunner runner(engine);
    runner.screenshotDir = o.screenshotDir;
    return o.headless ? RunHeadless(engine, o, runner) : RunWindowed(engine, o, runner);
  } catch (const SceneError& e) {
    std::fprintf(stderr, "escape: scene load failed: %s\n", e.what());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "escape: %s\n", e.what());
    return 1;
  }
}

int LoadStartScene(Engine& engine, const AppOptions& o) {
  const int index = engine.Scenes().Resolve(o.startScene);
  if (index < 0) {
    std::fprintf(stderr, "escape: scene '%s' is not in the build list of %s\n", o.startScene.c_str(),
                 o.assetRoot.string().c_str());
    return 2;
  }
  engine.Scenes().LoadNow(engine.Scenes().BuildList()[index], index);
  return 0;
}

int FinishScreenshots(ShotWriter* shots, const std::filesystem::path& script) {
  if (!shots) return 0;
  const std::string late = shots->Finish();
  if (late.empty()) return 0;
  std::fprintf(stderr, "%s: %s\n", script.string().c_str(), late.c_str());
  return 1;
}

int RunHeadless(Engine& engine, const AppOptions& o, ScriptRunner& runner) {
  engine.Scenes().awaitBackgroundLoads = true;
  // Screenshots need no window: the software renderer draws offscreen.
  std::unique_ptr<FrameDrawer> drawer;
  std::unique_ptr<ShotWriter> shots;
  if (!o.screenshotDir.empty()) {
    runner.screenshotDir = o.screenshotDir;
    drawer = std::make_unique<FrameDrawer>(engine.AssetRoot());
    shots = std::make_unique<ShotWriter>();
    drawer->Sprites().UseDiskCache(o.spriteCacheDir);
    engine.Scenes().afterActivation = [&] { drawer->Preload(engine, static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight)); };
    // A shot shows the state reached, not a view fading in, unless a script
    // asks to look at the fades (`set shots.crossfade true`).
    runner.screenshot = [&](const std::string& path) {
      drawer->EnableCrossFades(engine.GetSettings().GetBool("shots.crossfade", false));
      return SaveScreenshot(engine, *drawer, path, shots.get());
    };
  }
  // The preload above reaches the drawer only while both live.
  struct Unhook {
    Engine& e;
    ~Unhook() { e.Scenes().afterActivation = nullptr; }
  } unhook{engine};
  if (const int rc = LoadStartScene(engine, o); rc != 0) return rc;
  if (!o.script.empty()) {
    int failures = runner.RunFile(o.script);
    failures += FinishScreenshots(shots.get(), o.script);
    if (failures) return 1;
    return engine.ExitCode();
  }
  // Without a script: run until the game quits, or for --frames steps.
  for (long i = 0; !engine.QuitRequested() && (o.frames < 0 || i < o.frames); ++i) engine.Step();
  return engine.ExitCode();
}

bool DisplayAvailable() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

}  // namespace eng
