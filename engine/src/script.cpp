/*
 * Plays text scripts against a running engine and counts the lines that fail. Text is cut into
 * lines and each line into tokens; the longest registered word prefix picks a command, which gets
 * the remaining tokens and returns an empty string on success or an error message. Commands live
 * in one process-wide table, and those that need game time step the engine through the runner's
 * Frames before the next line is read. A failed line is reported and the run goes on with the next
 * one.
 */
#include "engine/script.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/sequence.h"
#include "engine/settings.h"
#include "engine/sound.h"
#include "engine/ui.h"

namespace eng {

namespace {
// A function-local static is built on first use, so registering during static initialisation of
// another translation unit works too. Keys are command words joined by single spaces, such as
// "expect visible".
std::map<std::string, ScriptCommand>& commands() {
  static std::map<std::string, ScriptCommand> c;
  return c;
}

// n must not exceed t.size(): the index is not checked.
std::string joinWords(const std::vector<std::string>& t, std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += (i ? " " : "") + t[i];
  return s;
}
}  // namespace

// Registering the same words again replaces the earlier command.
void ScriptCommands::Register(const std::string& words, ScriptCommand cmd) { commands()[words] = std::move(cmd); }

// Tries the longest prefix first, at most three words. For `expect text A "hi"` it looks up
// "expect text A", misses, then finds "expect text" and sets consumed to 2. A name of four words
// would never match. On a miss consumed keeps its old value.
const ScriptCommand* ScriptCommands::Find(const std::vector<std::string>& tokens, std::size_t& consumed) {
  for (std::size_t n = std::min<std::size_t>(3, tokens.size()); n > 0; --n) {
    auto it = commands().find(joinWords(tokens, n));
    if (it != commands().end()) {
      consumed = n;
      return &it->second;
    }
  }
  return nullptr;
}

ScriptRunner::ScriptRunner(Engine& engine) : engine_(engine) {
  // Frames steps only through this member, so replacing it changes how every waiting command
  // advances the game.
  stepFrame = [this] { engine_.Step(); };
  RegisterEngineCommands();
}

// Splits on spaces, tabs and carriage returns, so CRLF files read the same. A quoted word may hold
// blanks or be empty; in it a backslash keeps the next character as it is, except \n, which
// becomes a newline.
std::vector<std::string> ScriptRunner::Tokenize(const std::string& line) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    // A # starts a comment only where a token would begin; in a#b it is part of the word.
    if (line[i] == '#') break;
    if (line[i] == '"') {
      std::string w;
      ++i;
      while (i < line.size() && line[i] != '"') {
        if (line[i] == '\\' && i + 1 < line.size()) {
          ++i;
          w += line[i] == 'n' ? '\n' : line[i];
        } else {
          w += line[i];
        }
        ++i;
      }
      // Skips the closing quote. If the quote was never closed, the word runs to the end of the
      // line and i ends one past the size, which still stops the outer loop.
      ++i;
      out.push_back(w);
      continue;
    }
    // A quote inside a bare word is an ordinary character: a"b c" gives the two tokens a"b and c".
    std::string w;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w += line[i++];
    out.push_back(w);
  }
  return out;
}

// Only the first line that holds tokens counts. Anything but `assets` with one argument there
// gives an empty string, as does a file that cannot be opened.
std::string ScriptRunner::AssetsLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    auto t = Tokenize(line);
    if (t.empty()) continue;
    if (t[0] == "assets" && t.size() == 2) return t[1];
    return {};
  }
  return {};
}

// Fewer steps run when the game asks to quit on the way; a count of zero or less runs none.
void ScriptRunner::Frames(int frames) {
  for (int i = 0; i < frames && !engine_.QuitRequested(); ++i) stepFrame();
}

// Returns the number of failures, so zero means the script passed; an unreadable file counts as
// one.
int ScriptRunner::RunFile(const std::filesystem::path& file) {
  std::error_code ec;
  const bool folder = std::filesystem::is_directory(file, ec);
  std::ifstream in;
  // On some platforms a folder opens as a stream and then yields no data, so it is ruled out first
  // and gets its own message.
  if (!folder) in.open(file, std::ios::binary);
  if (folder || !in) {
    reportLine(fmt::format("{}: cannot open script{}", file.string(), folder ? " (it is a folder)" : ""));
    return 1;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  // An `assets` line is not counted, so a script with nothing else in it is reported as empty too.
  int commands = 0;
  int failures = run(ss.str(), file.string(), commands);
  // A script file that plays nothing proves nothing: most likely the wrong file.
  if (commands == 0) {
    ++failures;
    reportLine(fmt::format("{}: the script holds no commands", file.string()));
  }
  return failures;
}

void ScriptRunner::reportLine(const std::string& msg) const {
  if (report)
    report(msg);
  else
    std::fprintf(stderr, "%s\n", msg.c_str());
}

// Unlike RunFile, text without commands is no failure here: the count is dropped.
int ScriptRunner::RunText(const std::string& text, const std::string& fileName) {
  int commands = 0;
  return run(text, fileName, commands);
}

int ScriptRunner::run(const std::string& text, const std::string& fileName, int& commands) {
  std::istringstream in(text);
  std::string line;
  int lineNo = 0, failures = 0;
  bool first = true;
  while (std::getline(in, line)) {
    // Blank and comment lines are counted as well, so the number in a message matches the file.
    ++lineNo;
    auto tokens = Tokenize(line);
    if (tokens.empty()) continue;
    std::string error;
    // Nothing is loaded here; AssetsLine reads the argument. This branch only checks the position,
    // which blank and comment lines do not affect.
    if (tokens[0] == "assets") {
      if (!first) error = "`assets` must be the first command of a script";
    } else {
      ++commands;
      error = runLine(tokens, line);
    }
    first = false;
    if (!error.empty()) {
      ++failures;
      reportLine(fmt::format("{}:{}: {}", fileName, lineNo, error));
    }
  }
  return failures;
}

std::string ScriptRunner::runLine(const std::vector<std::string>& tokens, const std::string& line) {
  // After a quit request only the exact line `expect quit` may still run, so a script can check
  // for the quit but not go on playing.
  if (engine_.QuitRequested() && !(tokens.size() == 2 && tokens[0] == "expect" && tokens[1] == "quit"))
    return "the game has quit";
  std::size_t consumed = 0;
  const ScriptCommand* cmd = ScriptCommands::Find(tokens, consumed);
  if (!cmd) return fmt::format("unknown command '{}'", line);
  std::vector<std::string> args(tokens.begin() + consumed, tokens.end());
  ScriptContext ctx{engine_, *this};
  // An exception derived from std::exception becomes this line's error, and the rest of the script
  // still runs.
  try {
    return (*cmd)(ctx, args);
  } catch (const std::exception& e) {
    return fmt::format("command failed: {}", e.what());
  }
}

namespace {

// An empty result means the count is right, hence the `!u.empty()` test in the callers.
std::string needArgs(const std::vector<std::string>& a, std::size_t n, const char* usage) {
  return a.size() == n ? std::string() : fmt::format("usage: {}", usage);
}

Node* findNode(Engine& e, const std::string& path) { return e.FindPath(path); }

std::string cmdLoad(ScriptContext& c, const std::vector<std::string>& a) {
  if (auto u = needArgs(a, 1, "load SCENE"); !u.empty()) return u;
  const int index = c.engine.Scenes().Resolve(a[0]);
  if (index < 0) return fmt::format("scene '{}' is not in the build list", a[0]);
  c.engine.Scenes().Load(index);
  // One frame runs before the next script line, here and in tap, back and reveal, so that line
  // sees the engine after a step.
  c.runner.Frames(1);
  return {};
}

std::string cmdTap(ScriptContext& c, const std::vector<std::string>& a) {
  if (auto u = needArgs(a, 1, "tap PATH"); !u.empty()) return u;
  Node* n = findNode(c.engine, a[0]);
  if (!n) return fmt::format("no node at {}", a[0]);
  // A node that cannot be clicked fails the line with the reason, and no tap is posted.
  if (std::string why = WhyNotClickable(*n); !why.empty()) return "cannot tap: " + why;
  c.engine.GetInput().PostTap(ElementCentre(*n));
  c.runner.Frames(1);
  return {};
}

std::string cmdWait(ScriptContext& c, const std::vector<std::string>& a) {
  if (auto u = needArgs(a, 1, "wait SECONDS"); !u.empty()) return u;
  // A plain decimal from 0 to an hour: nan, inf and huge values once ran a
  // single frame, or none when the frame count overflowed.
  constexpr double kMaxSeconds = 3600;
  double s = -1;
  const char* first = a[0].data();
  const char* last = first + a[0].size();
  const auto [end, ec] = std::from_chars(first, last, s);
  // from_chars stops at the first character it cannot use, so `end != last` refuses "2s". It also
  // accepts the words inf and nan, which isfinite refuses.
  if (ec != std::errc() || end != last || !std::isfinite(s) || s < 0 || s > kMaxSeconds)
    return fmt::format("'{}' is not a number of seconds from 0 to {}", a[0], kMaxSeconds);
  // Rounds to the nearest step but runs at least one, so `wait 0` still advances a frame. At 60
  // steps per second, 0.25 would give 15 frames.
  c.runner.Frames(std::max(1, static_cast<int>(std::lround(s * kStepsPerSecond))));
  return {};
}

std::string cmdBack(ScriptContext& c, const std::vector<std::string>& a) {
  if (auto u = needArgs(a, 0, "back"); !u.empty()) return u;
  c.engine.GetInput().PressBack();
  c.runner.Frames(1);
  return {};
}

std::string cmdReveal(ScriptContext& c, const std::vector<std::string>& a) {
  if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) return "usage: reveal on|off";
  c.engine.GetInput().SetRevealKey(a[0] == "on");
  c.runner.Frames(1);
  return {};
}

// A missing node counts as hidden, so `expect hidden` also passes for a mistyped path.
std::string cmdVisible(ScriptContext& c, const std::vector<std::string>& a, bool want) {
  if (auto u = needArgs(a, 1, want ? "expect visible PATH" : "expect hidden PATH"); !u.empty()) return u;
  Node* n = findNode(c.engine, a[0]);
  const bool visible = n && n->ActiveInHierarchy();
  if (!n && want) return fmt::format("expected {} visible, but there is no such node", a[0]);
  if (visible != want) return fmt::format("expected {} {}, but it is {}", a[0], want ? "visible" : "hidden", visible ? "visible" : "hidden");
  return {};
}

std::string cmdText(ScriptContext& c, const std::vector<std::string>& a) {
  if (auto u = needArgs(a, 2, "expect text PATH \"TEXT\""); !u.empty()) return u;
  Node* n = findNode(c.engine, a[0]);
  if (!n) return fmt::format("no node at {}", a[0]);
  auto* t = n->GetComponent<Text>();
  if (!t) return fmt::format("{} has no Text", a[0]);
  // The whole text must match exactly; a line break in it is written as \n inside the script's
  // quotes.
  if (t->text != a[1]) return fmt::format("expected text \"{}\" at {}, got \"{}\"", a[1], a[0], t->text);
  return {};
}

// The search starts after the last match, so expectations must follow log order and one log line
// satisfies only one of them. With lines A, B, C, expecting B moves the cursor to 2, and expecting
// A then fails.
std::string cmdLog(ScriptContext& c, const std::vector<std::string>& a) {
  if (auto u = needArgs(a, 1, "expect log \"TEXT\""); !u.empty()) return u;
  auto& lines = Log::Lines();
  std::size_t& cursor = Log::Cursor();
  for (std::size_t i = cursor; i < lines.size(); ++i)
    if (lines[i].find(a[0]) != std::string::npos) {
      cursor = i + 1;
      return {};
    }
  // A miss uses up everything logged so far; later expectations see only newer lines.
  cursor = lines.size();
  return fmt::format("no log line containing \"{}\"", a[0]);
}

std::string cmdQuit(ScriptContext& c, const std::vector<std::string>& a) {
  if (!c.engine.QuitRequested()) return "the game has not asked to quit";
  return {};
}

std::string cmdSet(ScriptContext& c, const std::vector<std::string>& a) {
  if (auto u = needArgs(a, 2, "set KEY VALUE"); !u.empty()) return u;
  // An unknown key fails the line, so a typing error does not pass unnoticed. No frame runs after
  // a set.
  if (!Settings::IsKnownKey(a[0])) return Settings::UnknownKeyMessage(a[0]);
  c.engine.GetSettings().Set(a[0], a[1]);
  return {};
}

std::string cmdShot(ScriptContext& c, const std::vector<std::string>& a) {
  if (auto u = needArgs(a, 1, "shot NAME"); !u.empty()) return u;
  if (!c.runner.screenshot) return {};  // no --screenshot-dir: nothing to do
  // The name becomes a file name in screenshotDir. Slashes are refused, so the picture lands
  // directly in that folder.
  for (unsigned char ch : a[0])
    if (!(std::isalnum(ch) || ch == '_' || ch == '-' || ch == '.')) return fmt::format("bad screenshot name '{}'", a[0]);
  return c.runner.screenshot((c.runner.screenshotDir / (a[0] + ".png")).string());
}

}  // namespace

// The ScriptRunner constructor calls this for each runner. The flag keeps a second runner from
// overwriting commands that were registered under these names in between.
void RegisterEngineCommands() {
  static bool done = false;
  if (done) return;
  done = true;
  ScriptCommands::Register("load", cmdLoad);
  ScriptCommands::Register("tap", cmdTap);
  ScriptCommands::Register("wait", cmdWait);
  ScriptCommands::Register("back", cmdBack);
  ScriptCommands::Register("reveal", cmdReveal);
  ScriptCommands::Register("expect visible", [](ScriptContext& c, const std::vector<std::string>& a) { return cmdVisible(c, a, true); });
  ScriptCommands::Register("expect hidden", [](ScriptContext& c, const std::vector<std::string>& a) { return cmdVisible(c, a, false); });
  ScriptCommands::Register("expect text", cmdText);
  ScriptCommands::Register("expect log", cmdLog);
  ScriptCommands::Register("expect quit", cmdQuit);
  ScriptCommands::Register("set", cmdSet);
  ScriptCommands::Register("shot", cmdShot);
  // Follows the same order rule as `expect log`, but the cursor belongs to the runner, so a new
  // runner does not continue from another one's position.
  ScriptCommands::Register("expect sound", [](ScriptContext& c, const std::vector<std::string>& a) -> std::string {
    if (a.size() != 1) return "usage: expect sound NAME";
    auto& h = c.engine.Sound().History();
    for (std::size_t i = c.runner.soundCursor; i < h.size(); ++i)
      if (h[i] == a[0]) {
        c.runner.soundCursor = i + 1;
        return {};
      }
    c.runner.soundCursor = h.size();
    return fmt::format("sound \"{}\" was not played", a[0]);
  });
}

// Does the same check as needArgs, but outside the anonymous namespace, so other translation units
// can link to it.
std::string ScriptUsage(const std::vector<std::string>& args, std::size_t n, const char* usage) {
  return args.size() == n ? std::string() : fmt::format("usage: {}", usage);
}

// The whole word must be a number: "-12" passes, while "", "+12" and "12x" do not. out may change
// even on false, as "12x" stores 12 first.
bool ParseScriptInt(const std::string& word, int& out) {
  auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  return !word.empty() && ec == std::errc() && p == word.data() + word.size();
}

}  // namespace eng
