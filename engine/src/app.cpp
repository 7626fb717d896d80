/*
 * Turns the command line into a run of the game and an exit status. ParseArguments fills an
 * AppOptions or answers with a status at once; RunApp then fills the gaps with defaults, checks
 * the result, builds the engine and locks the save directory before handing over to the headless
 * or the windowed loop. RunHeadless loads the start scene, then plays a script or steps the engine
 * until it quits. Bad options, a missing display and a save directory in use give status 2, while
 * an exception thrown once the engine is being built or run ends in RunApp as status 1.
 */
#include "engine/app.h"

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/reflect.h"
#include "engine/save_store.h"
#include "engine/renderer.h"
#include "engine/scene_manager.h"
#include "engine/script.h"
#include "engine/settings.h"
#include "engine/sound_mixer.h"
#include "engine/ui.h"

namespace eng {

namespace {

// The help text is also the man page (help2man reads it at build time):
// paths are named by their variables, not by this machine's values.
const char* kHelp =
    "Usage: escape [options] [SCENE]\n\n"
    "Escape Collection: ten point-and-click room-escape stages.\n"
    "\n"
    "Options:\n"
    "  SCENE                  build index or scene file to start in (default 0)\n"
    "  --headless             run without a window on a virtual clock\n"
    "  --script FILE          play a script, then quit (exit 0 only if every line held)\n"
    "  --data-dir DIR         where saves go (default below)\n"
    "  --assets DIR           asset root with build.yaml (default the installed game's,\n"
    "                         or assets/ beside the build when run from a checkout)\n"
    "  --lang NAME            system language the platform reports (English, Japanese, ...)\n"
    "  --seed N               seed of the random generator, 0 to 4294967295\n"
    "                         (random otherwise, and logged)\n"
    "  --set KEY=VALUE        a setting of the simulated services (repeatable)\n"
    "  --screenshot-dir DIR   where `shot NAME` writes NAME.png\n"
    "  --sprite-cache DIR     where rasterised sprites are kept between runs\n"
    "                         (default $XDG_CACHE_HOME/APP_ID/sprites)\n"
    "  --frames N             quit after N frames, N >= 0 (1: once the first is on screen)\n"
    "  --report-frames        window: at the end print how many frames ran and how\n"
    "                         many of them had to be drawn and shown; print each\n"
    "                         pause (window minimised or hidden) and resume\n"
    "  --print-layout PATH    window: print \"layout PATH X Y\", the node's centre in\n"
    "                         window coordinates, after the first frame and each resize\n"
    "  --list-components      every component type: base, fields, click operations\n"
    "  -h, --help             this text\n"
    "  --version              the version\n"
    "Values go after a space or an equals sign: --seed 7, --seed=7.\n"
    "\n"
    "Files:\n"
    "  saves                  one file per stage, the collection of cleared stages\n"
    "                         and the language: in the --data-dir directory, else\n"
    "                         $XDG_DATA_HOME/" ESCAPE_APP_ID ",\n"
    "                         else ~/.local/share/" ESCAPE_APP_ID "\n"
    "  log                    standard error; a window run also writes escape.log\n"
    "                         (its own lines, started afresh) in\n"
    "                         $XDG_STATE_HOME/" ESCAPE_APP_ID ",\n"
    "                         else ~/.local/state/" ESCAPE_APP_ID "\n"
    "  one game per saves     a second start on a save directory in use says so\n"
    "                         and exits without touching it\n"
    "\n"
    "Keys (window):\n"
    "  mouse or touch         tap and drag\n"
    "  Space (hold)           show the hot spots of the view\n"
    "  Escape                 back: from the game to the title, on the title quit\n"
    "  F11                    full screen on and off\n"
    "\n"
    "Environment:\n"
    "  XDG_DATA_HOME, HOME    where saves go without --data-dir\n"
    "  XDG_STATE_HOME         where the log file goes\n"
    "  LC_ALL, LC_MESSAGES, LANG  the system language without --lang\n"
    "  DISPLAY, WAYLAND_DISPLAY   the display of the window\n"
    "  SDL_VIDEODRIVER        SDL's video driver, as SDL reads it\n"
    "\n"
    "Exit status:\n"
    "  0                      played to the end\n"
    "  1                      a script line failed, or a scene did not load\n"
    "  2                      a bad command line, no display, or the save\n"
    "                         directory is in use by another game\n";

// The directory of the running program, read from the /proc link, so it does not depend on where
// the game was started. If the link cannot be read, the working directory stands in.
std::filesystem::path executableDir() {
  char buf[4096];
  // readlink writes no terminating zero. One byte of the buffer is held back so that buf[n] below
  // stays inside it even when the link fills the rest.
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
  if (n <= 0) return std::filesystem::current_path();
  buf[n] = '\0';
  return std::filesystem::path(buf).parent_path();
}

// The first candidate that holds a build.yaml wins, so the order of the list is the order of
// preference. The result has its ".." resolved: /p/build/../assets comes back as /p/assets, whose
// parent RunApp uses as the project root.
std::filesystem::path defaultAssets() {
  // A build in a checkout, an installed game where it lies, where it was
  // meant to be installed, then the working directory.
  for (auto p : {executableDir() / ".." / "assets", executableDir() / "assets", executableDir() / ESCAPE_DATA_FROM_BIN,
                 std::filesystem::path(ESCAPE_DATA_DIR), std::filesystem::current_path() / "assets"})
    if (std::filesystem::exists(p / "build.yaml")) return std::filesystem::weakly_canonical(p);
  // No candidate had a build.yaml. This path is returned all the same, so that RunApp's own check
  // fails on it and can name a directory in its message.
  return std::filesystem::current_path() / "assets";
}

// A variable that is set but empty counts as unset. With neither XDG_DATA_HOME nor HOME the path
// starts at ".", so saves land below the working directory.
std::filesystem::path defaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::filesystem::path(xdg) / ESCAPE_APP_ID;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / ESCAPE_APP_ID;
}

// Follows the same fallbacks as defaultDataDir, but for the log file, which therefore does not
// move with --data-dir.
std::filesystem::path defaultStateDir() {
  const char* xdg = std::getenv("XDG_STATE_HOME");
  if (xdg && *xdg) return std::filesystem::path(xdg) / ESCAPE_APP_ID;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "state" / ESCAPE_APP_ID;
}

// Prints one line per registered type, with "-" where there is no base, in the form "Name : Base |
// fields: name=kind | clicks: name".
void listComponents() {
  for (const TypeInfo* t : TypeRegistry::All()) {
    std::string line = t->name;
    const std::string base = t->BaseName();
    line += " : " + (base.empty() ? std::string("-") : base);
    // A type without a create function cannot be instantiated from its registry entry.
    if (!t->create) line += " (abstract)";
    line += " | fields:";
    for (auto& f : t->fields) line += " " + f.name + "=" + f.kind;
    line += " | clicks:";
    for (auto& c : t->clicks) line += " " + c.name;
    std::printf("%s\n", line.c_str());
  }
}

}  // namespace

namespace {

// A whole number in [lo, hi], else a message for the option's error.
template <class T>
CLI::Validator wholeNumber(T lo, T hi) {
  // CLI11 takes an empty string from a validator as acceptance and other text as the error
  // message. Both bounds are compared as long long, so T's limits must fit in one; a larger hi
  // would turn negative in the cast and refuse all input.
  return CLI::Validator(
      [lo, hi](std::string& text) -> std::string {
        long long v = 0;
        const char* end = text.data() + text.size();
        // from_chars skips no spaces and takes no plus sign, and it stops at the first character
        // that does not belong. "7x" parses as 7 but leaves ptr before end, so it is refused; "-1"
        // parses whole and fails against lo = 0; a number too long for long long sets ec.
        const auto [ptr, ec] = std::from_chars(text.data(), end, v);
        if (ec == std::errc() && ptr == end && v >= static_cast<long long>(lo) && v <= static_cast<long long>(hi))
          return {};
        return fmt::format("'{}' is not a whole number from {} to {}", text, lo, hi);
      },
      "N");
}

}  // namespace

// Returns -1 when the run should go on, otherwise the exit status: 0 after printing help, version
// or components, 2 for a bad command line. Some options are bound straight to o, so it may already
// be changed when a status comes back.
int ParseArguments(int argc, char** argv, AppOptions& o) {
  CLI::App app("Escape Collection", "escape");
  app.set_help_flag();  // our own text, below
  bool help = false, version = false, components = false;
  std::vector<std::string> settings;
  std::string dataDir, script, assets, screenshots, spriteCache;
  // Without disable_flag_override CLI11 would accept a value on a flag, and --help=false would
  // quietly switch it off; now that is an error. The flags below do the same.
  app.add_flag("-h,--help", help)->disable_flag_override();
  app.add_flag("--version", version)->disable_flag_override();
  app.add_flag("--list-components", components)->disable_flag_override();
  app.add_flag("--headless", o.headless)->disable_flag_override();
  app.add_option("--script", script);
  app.add_option("--data-dir", dataDir);
  app.add_option("--assets", assets);
  app.add_option("--screenshot-dir", screenshots);
  app.add_option("--sprite-cache", spriteCache);
  app.add_flag("--report-frames", o.reportFrames)->disable_flag_override();
  app.add_option("--lang", o.language);
  app.add_option("--seed", o.seed)->check(wholeNumber<unsigned>(0, std::numeric_limits<unsigned>::max()));
  app.add_option("--frames", o.frames)->check(wholeNumber<long>(0, std::numeric_limits<long>::max()));
  app.add_option("--print-layout", o.printLayout)->allow_extra_args(false);
  // A vector option normally goes on taking values. Limited to one per use, "--set a=b 3" leaves 3
  // to be read as SCENE, and further settings need another --set.
  app.add_option("--set", settings)->allow_extra_args(false);
  app.add_option("SCENE", o.startScene);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    std::string what = e.what();
    // Drops a leading "escape: " (8 characters), since the line printed below adds its own. rfind
    // from position 0 matches only at the start of the text.
    if (what.rfind("escape: ", 0) == 0) what.erase(0, 8);
    std::fprintf(stderr, "escape: %s\nSee escape --help for the options.\n", what.c_str());
    return 2;
  }
  if (help) {
    std::printf("%s", kHelp);
    return 0;
  }
  if (version) {
    std::printf("escape %s\n", ESCAPE_VERSION);
    return 0;
  }
  if (components) {
    listComponents();
    return 0;
  }
  // An option that was not given leaves an empty path here, which RunApp reads as "use the
  // default".
  o.script = script;
  o.dataDir = dataDir;
  o.assetRoot = assets;
  o.screenshotDir = screenshots;
  o.spriteCacheDir = spriteCache;
  for (const std::string& kv : settings) {
    // Splits at the first equals sign, so "a=b=c" gives key "a" and value "b=c", and "a=" gives an
    // empty value. "=b" has no key and is refused. Whether the key exists is checked later, in
    // RunApp.
    const auto eq = kv.find('=');
    if (eq == std::string::npos || eq == 0) {
      std::fprintf(stderr, "escape: --set needs KEY=VALUE, not '%s'\n", kv.c_str());
      return 2;
    }
    o.settings.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
  }
  return -1;
}

// Works on a copy, so the caller's options stay as given while the functions called from here see
// the defaults filled in.
int RunApp(const AppOptions& given) {
  AppOptions o = given;
  if (!o.headless && !DisplayAvailable()) {
    std::fprintf(stderr,
                 "escape: no display found (DISPLAY and WAYLAND_DISPLAY are unset).\n"
                 "Run with --headless to play without a window, e.g. escape --headless --script FILE\n");
    return 2;
  }
  // An explicit --assets wins over the script's line. This must come before the general default
  // below, which would leave assetRoot no longer empty.
  if (!o.script.empty() && o.assetRoot.empty()) {
    // A script that plays on another asset root says so on its first line,
    // relative to the project root (the asset root's parent).
    const std::string assets = ScriptRunner::AssetsLine(o.script);
    // With default assets at /p/assets, a line naming tests/art gives /p/tests/art. An absolute
    // path in the line replaces the left side altogether, as path's operator/ does.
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
  // Checked before the engine is built, so a mistyped key ends the run without the save directory
  // being locked.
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
    // Before anything is read or written: a second game on the same saves
    // would overwrite the first one's progress.
    if (!engine.Saves().TryLock()) {
      std::fprintf(stderr,
                   "escape: another escape is already running on the save directory %s;\n"
                   "switch to its window, or give this one another --data-dir.\n",
                   o.dataDir.string().c_str());
      return 2;
    }
    // A window run keeps its log in a file too, where a player can find it;
    // headless runs (scripts, tests) log to standard error only.
    if (!o.headless) {
      // Opened only after the lock is held, so a second start that is turned away does not start
      // the running game's log afresh. A log file that cannot be opened is reported and the game
      // goes on.
      const std::filesystem::path logFile = defaultStateDir() / "escape.log";
      if (std::string why; !Log::OpenFile(logFile, &why))
        LogInfo("the log file {} cannot be written: {}", logFile.string(), why);
    }
    // Applied before the run function loads the start scene, so the settings are in place by then.
    // The keys have passed the check above.
    for (auto& [k, v] : o.settings) engine.GetSettings().Set(k, v);
    // Declared after the engine it refers to, so it is destroyed first.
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

// A scene that does not resolve returns 2. A SceneError thrown while loading is not caught here
// and becomes status 1 in RunApp.
int LoadStartScene(Engine& engine, const AppOptions& o) {
  // Resolve gives a position in the build list, or a negative number when startScene matches
  // nothing; it must be tested before it indexes BuildList below.
  const int index = engine.Scenes().Resolve(o.startScene);
  if (index < 0) {
    std::fprintf(stderr, "escape: scene '%s' is not in the build list of %s\n", o.startScene.c_str(),
                 o.assetRoot.string().c_str());
    return 2;
  }
  engine.Scenes().LoadNow(engine.Scenes().BuildList()[index], index);
  return 0;
}

// Collects what the writer still has to report once the script is over. It returns 1 for any
// report, however many shots it covers, and 0 without a writer; the script path only labels the
// message.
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
  // Both pointers stay null without a screenshot directory. They are declared outside the if
  // because the callbacks set inside it capture them by reference and are used later in this
  // function.
  std::unique_ptr<ShotWriter> shots;
  if (!o.screenshotDir.empty()) {
    runner.screenshotDir = o.screenshotDir;
    drawer = std::make_unique<FrameDrawer>(engine.AssetRoot());
    shots = std::make_unique<ShotWriter>();
    // The cache and the hook below are set up before LoadStartScene, so that they already serve
    // the first scene.
    drawer->Sprites().UseDiskCache(o.spriteCacheDir);
    engine.Scenes().afterActivation = [&] { drawer->Preload(engine, static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight)); };
    // A shot shows the state reached, not a view fading in, unless a script
    // asks to look at the fades (`set shots.crossfade true`).
    runner.screenshot = [&](const std::string& path) {
      // Read again for each shot, so a script can turn the fades on for some shots and off for
      // others.
      drawer->EnableCrossFades(engine.GetSettings().GetBool("shots.crossfade", false));
      return SaveScreenshot(engine, *drawer, path, shots.get());
    };
  }
  // The preload above reaches the drawer only while both live.
  struct Unhook {
    Engine& e;
    // Locals are destroyed in reverse order, so this runs before shots and drawer go, on an early
    // return or an exception as well. Move it above them and the hook could outlive the drawer it
    // uses.
    ~Unhook() { e.Scenes().afterActivation = nullptr; }
  } unhook{engine};
  if (const int rc = LoadStartScene(engine, o); rc != 0) return rc;
  if (!o.script.empty()) {
    int failures = runner.RunFile(o.script);
    // Called even when script lines failed, so that late screenshot errors are still printed. With
    // 0 failed lines and one late report the sum is 1, and the run returns 1 whatever the engine's
    // own exit code is.
    failures += FinishScreenshots(shots.get(), o.script);
    if (failures) return 1;
    return engine.ExitCode();
  }
  // Without a script: run until the game quits, or for --frames steps.
  for (long i = 0; !engine.QuitRequested() && (o.frames < 0 || i < o.frames); ++i) engine.Step();
  // Reached when the game quits or its steps are used up. With --frames 0 the test 0 < 0 fails at
  // once and no step runs; a negative count, which the option itself refuses, means no limit.
  return engine.ExitCode();
}

// Looks only at the two variables, with an empty one counting as unset; it does not try to connect
// to a display.
bool DisplayAvailable() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

}  // namespace eng
