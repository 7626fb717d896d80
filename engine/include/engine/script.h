// Play scripts: one command per line, `#` starts a comment.
//
// Engine commands:
//   load SCENE                 build index or file name; runs one frame
//   tap PATH                   click at the button at PATH through the hit
//                              test (fails, saying why, when hidden,
//                              non-interactable or covered); one frame
//   wait SECONDS               max(1, round(S * 60)) frames; 0 to 3600 s
//   back                       the back key; one frame
//   reveal on|off              holds or lets go the reveal key; one frame
//   expect visible PATH | expect hidden PATH | expect text PATH "TEXT"
//   expect log "TEXT"          a line containing TEXT was logged since the
//                              previous `expect log`
//   expect quit                the game has asked to quit
//   expect sound NAME          NAME was played since the previous check
//   set KEY VALUE              a setting the services read (Settings::
//                              IsKnownKey), applied before the next frame
//   shot NAME                  screenshot to the --screenshot-dir
//   assets DIR                 (first line only) the asset root to play on
// Timing: a tap is delivered at the start of the next frame and advances
// that one frame; a line after a quit fails. A script file with no command
// but `assets` fails, and so does a path that is not a readable file.
// The game adds commands through ScriptCommands::Register.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Engine;

struct ScriptContext {
  Engine& engine;
  class ScriptRunner& runner;
};

// Returns an empty string when the line held, else what failed.
using ScriptCommand = std::function<std::string(ScriptContext&, const std::vector<std::string>& args)>;

class ScriptCommands {
 public:
  // words: "tap", "expect room", ... (matched on whole words, longest first)
  static void Register(const std::string& words, ScriptCommand cmd);
  static const ScriptCommand* Find(const std::vector<std::string>& tokens, std::size_t& consumed);
};

class ScriptRunner {
 public:
  explicit ScriptRunner(Engine& engine);

  // Steps one frame; the app sets it (headless: Engine::Step; window: also
  // draws and pumps events).
  std::function<void()> stepFrame;
  // Writes the current frame to a PNG; empty when screenshots are off.
  std::function<std::string(const std::string& path)> screenshot;
  std::filesystem::path screenshotDir;
  // Where "FILE:LINE: ..." failure lines go (standard error by default).
  std::function<void(const std::string& line)> report;

  // Runs every line; prints "FILE:LINE: ..." for each failed line. Returns
  // the number of failed lines.
  int RunFile(const std::filesystem::path& file);
  int RunText(const std::string& text, const std::string& fileName);
  // Runs `frames` steps, stopping early when the engine quits.
  void Frames(int frames);

  // Splits a line into words; "quoted text" is one word.
  static std::vector<std::string> Tokenize(const std::string& line);
  // The asset root a script asks for on its first line (`assets DIR`).
  static std::string AssetsLine(const std::filesystem::path& file);

  std::size_t soundCursor = 0;  // `expect sound` searches from here

 private:
  int run(const std::string& text, const std::string& fileName, int& commands);
  std::string runLine(const std::vector<std::string>& tokens, const std::string& line);
  void reportLine(const std::string& msg) const;

  Engine& engine_;
};

void RegisterEngineCommands();

// For commands: "usage: USAGE" unless there are exactly n arguments, else "".
std::string ScriptUsage(const std::vector<std::string>& args, std::size_t n, const char* usage);
// The whole word as a decimal integer.
bool ParseScriptInt(const std::string& word, int& out);

}  // namespace eng
