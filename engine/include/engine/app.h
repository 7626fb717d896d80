// The `escape` executable's options and its two back ends: headless (a
// virtual clock in fixed 1/60 s steps, drawing only for screenshots) and the
// desktop window. Both run the same Engine and the same play scripts.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class Engine;
class ScriptRunner;

struct AppOptions {
  bool headless = false;
  std::filesystem::path script;
  std::filesystem::path dataDir;
  std::filesystem::path assetRoot;
  std::filesystem::path screenshotDir;
  std::filesystem::path spriteCacheDir;  // empty: the user's cache directory
  std::string language;
  std::string startScene = "0";
  unsigned seed = 0;
  long frames = -1;  // quit after N frames
  bool reportFrames = false;  // window: print the frames run and shown at the end
  // Window: after the first frame and each resize, print "layout PATH X Y",
  // the window-space centre of each node (tools click there).
  std::vector<std::string> printLayout;
  std::vector<std::pair<std::string, std::string>> settings;
};

// Parses argv; prints help, version or the component list itself. Returns
// -1 to go on, else the exit code.
int ParseArguments(int argc, char** argv, AppOptions& out);
int RunApp(const AppOptions& options);

// Loads options.startScene at once; 0, or the exit code when it is not in
// the build list (a load error throws).
int LoadStartScene(Engine& engine, const AppOptions& options);

// Waits for the screenshots still being written (shots may be null); 1 when
// one failed (said on standard error with the script's name), else 0.
class ShotWriter;
int FinishScreenshots(ShotWriter* shots, const std::filesystem::path& script);

// Back ends; each loads the start scene itself. The window one lives with
// the SDL renderer.
int RunHeadless(Engine& engine, const AppOptions& options, ScriptRunner& runner);
int RunWindowed(Engine& engine, const AppOptions& options, ScriptRunner& runner);
bool DisplayAvailable();

}  // namespace eng
