// Play-script commands for the app flow: entering the game view as the title
// view does (`enter game`, one frame), which view is up, what the hint
// selector says, a stage's cleared mark, the last link opened, who waits for
// a rewarded video.
#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/platform.h"
#include "engine/script.h"
#include "game/core/original_manager.h"
#include "game/core/save_store_manager.h"
#include "game/services/ads_manager.h"
#include "game/ui/game_manager.h"
#include "game/ui/title_manager.h"

namespace game {
namespace {

// Puts a space between numbers and none at the ends: {12, 13} gives "12 13", an empty list gives
// "".
std::string join(const std::vector<int>& v) {
  std::string s;
  for (int x : v) {
    if (!s.empty()) s += ' ';
    s += std::to_string(x);
  }
  return s;
}

// Looks the manager up by tag, so a scene without a game view gives null, which expectGame reports
// and expectTitle accepts.
GameManager* findGame() {
  eng::Node* n = eng::Engine::Get().FindWithTag("Game");
  return n ? n->GetComponent<GameManager>() : nullptr;
}

// Like the other commands here, returns an empty string on success and the failure message
// otherwise. One frame runs after ShowGame, so the next command sees the view after an update.
std::string enterGame(eng::ScriptContext& c, const std::vector<std::string>& a) {
  if (auto u = eng::ScriptUsage(a, 0, "enter game"); !u.empty()) return u;
  GameManager::Instance().ShowGame();
  c.runner.Frames(1);
  return {};
}

// Checks both views, because the title being active does not prove that the game view is hidden.
std::string expectTitle(eng::ScriptContext&, const std::vector<std::string>& a) {
  if (!a.empty()) return "usage: expect title";
  TitleManager* t = FindTitleManager();
  if (!t) return "no TitleManager on a node tagged Title";
  if (!t->IsTitleActive()) return "expected the title view, but it is hidden";
  if (GameManager* g = findGame(); g && g->IsGameActive()) return "expected the title view, but the game view is shown";
  return {};
}

// Mirror of expectTitle: here the GameManager is required and a missing TitleManager is accepted.
std::string expectGame(eng::ScriptContext&, const std::vector<std::string>& a) {
  if (!a.empty()) return "usage: expect game";
  GameManager* g = findGame();
  if (!g) return "no GameManager on a node tagged Game";
  if (!g->IsGameActive()) return "expected the game view, but it is hidden";
  if (TitleManager* t = FindTitleManager(); t && t->IsTitleActive()) return "expected the game view, but the title view is shown";
  return {};
}

// The whole list must match in order and length: `expect hint 12` fails when the selector gives 12
// and 13, the hint with its answer.
std::string expectHint(eng::ScriptContext&, const std::vector<std::string>& a) {
  if (a.empty() || a.size() > 2) return "usage: expect hint ID [ID]";
  std::vector<int> want;
  for (auto& s : a) {
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    // strtol leaves end at the first character it could not use, so "12x" stops at the x and is
    // refused instead of being read as 12.
    if (!end || *end) return fmt::format("'{}' is not a text id", s);
    want.push_back(static_cast<int>(v));
  }
  OriginalManager* o = OriginalManager::Find();
  if (!o) return "no OriginalManager on a node tagged Original";
  const std::vector<int> got = o->showHintMessage();
  if (got != want) return fmt::format("expected hint {}, the selector gives {}", join(want), join(got));
  return {};
}

// The title must be the key that StageSelectButton::Key() gives. A key with no stored mark loads
// as false, so a mistyped title fails just like a stage not yet cleared.
std::string expectCleared(eng::ScriptContext&, const std::vector<std::string>& a) {
  if (a.size() != 1) return "usage: expect cleared TITLE";
  if (!SaveStoreManager::Load<bool>(a[0], COLLECTION_FILE, false))
    return fmt::format("expected \"{}\" cleared in Collection, it is not", a[0]);
  return {};
}

std::string expectURL(eng::ScriptContext& c, const std::vector<std::string>& a) {
  if (a.size() != 1) return "usage: expect url URL";
  const std::string& last = c.engine.GetPlatform().LastOpenedURL();
  if (last != a[0]) return fmt::format("expected url {}, the last one opened is \"{}\"", a[0], last);
  return {};
}

// How many handlers wait for the end of a rewarded video.
std::string expectRewardWaiters(eng::ScriptContext&, const std::vector<std::string>& a) {
  if (a.size() != 1) return "usage: expect reward waiters N";
  char* end = nullptr;
  const long want = std::strtol(a[0].c_str(), &end, 10);
  // A negative count is refused before the cast to size_t below, which would turn -1 into a huge
  // number.
  if (!end || *end || want < 0) return fmt::format("'{}' is not a count", a[0]);
  // Without an ads manager nobody can be waiting, so `expect reward waiters 0` passes there.
  // HintYesButton is one such waiter, from its click until the video reports or the button is
  // destroyed.
  const std::size_t got = AdsManager::Exists() ? AdsManager::Instance().OnCompleteReward.Count() : 0;
  if (got != static_cast<std::size_t>(want))
    return fmt::format("expected {} handlers waiting for the rewarded video, there are {}", want, got);
  return {};
}

// Shows a node as scene code would (for screenshots of views that play
// cannot reach, such as the options dialog whose open button hides itself).
std::string show(eng::ScriptContext& c, const std::vector<std::string>& a) {
  if (a.size() != 1) return "usage: show PATH";
  eng::Node* n = c.engine.FindPath(a[0]);
  if (!n) return fmt::format("no node at {}", a[0]);
  n->SetActive(true);
  return {};
}

// The initialiser registers the commands during static initialisation; the variable exists only to
// run it. A handler receives the words after its command's name: for `expect reward waiters 2`, a
// holds just "2".
const bool registered = [] {
  eng::ScriptCommands::Register("enter game", enterGame);
  eng::ScriptCommands::Register("show", show);
  eng::ScriptCommands::Register("expect title", expectTitle);
  eng::ScriptCommands::Register("expect game", expectGame);
  eng::ScriptCommands::Register("expect hint", expectHint);
  eng::ScriptCommands::Register("expect cleared", expectCleared);
  eng::ScriptCommands::Register("expect url", expectURL);
  eng::ScriptCommands::Register("expect reward waiters", expectRewardWaiters);
  return true;
}();

}  // namespace
}  // namespace game
