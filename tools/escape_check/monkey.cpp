/*
 * Plays a stage with random taps and collects broken invariants until the game time or the
 * violation limit is used up. Each round lists the buttons that can be tapped now, taps one,
 * checks the log and the item slots at once, and then lets a random number of frames pass while
 * the input lock is watched. From time to time the driver is destroyed and built again on the same
 * data directory, so play goes on from what was saved. One random generator, started from the
 * seed, picks the targets, pauses and restart points. Time is counted in frames, not by the clock.
 */
#include "tools/escape_check/monkey.h"

#include <deque>
#include <memory>
#include <random>
#include <set>

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/save_store.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/sound.h"
#include "engine/test_driver.h"
#include "engine/ui.h"
#include "game/core/data_manager.h"
#include "game/items/item_button.h"
#include "game/items/item_manager.h"
#include "game/ui/game_manager.h"
#include "tools/escape_check/scene_walk.h"

namespace escape_check {

namespace {

constexpr int kBlockedLimitFrames = 60 * eng::kStepsPerSecond;  // no animation of the game lasts a minute
constexpr std::size_t kMaxViolations = 20;

// Holds one soak. options_ is a reference, so the Options must outlive the object. The game lives
// in driver_, which a restart replaces, while report_, frames_, last_ and rng_ carry on across
// restarts.
class Monkey {
 public:
  Monkey(const Options& o, const std::filesystem::path& dataDir) : options_(o), dataDir_(dataDir), rng_(o.monkeySeed) {}

  MonkeyReport Run() {
    report_.ran = true;
    report_.seed = options_.monkeySeed;
    report_.minutes = options_.monkeyMinutes;
    const long long budget = static_cast<long long>(options_.monkeyMinutes * 60 * eng::kStepsPerSecond);
    start();
    std::uniform_int_distribution<int> pause(1, 45);
    std::uniform_int_distribution<int> restartIn(20, 120);
    int untilRestart = restartIn(rng_);
    while (elapsed() < budget && report_.violations.size() < kMaxViolations) {
      // Listed anew each round, because a tap, a frame or a restart can change or destroy nodes.
      // The pointers must not be kept past the next step.
      std::vector<eng::Node*> targets = tappable();
      // Each empty round lets up to 30 frames pass. idle_ is tested before they are added, so the
      // game is entered once it has reached 210, on the eighth empty round in a row.
      if (targets.empty()) {
        // A stage scene without a title view is entered as a play script does.
        if (game::GameManager::Exists() && !game::GameManager::Instance().IsGameActive() && idle_ > 3 * 60) {
          game::GameManager::Instance().ShowGame();
          last_.push_back("(enter game)");
        }
        step(30);
        idle_ += 30;
        // Nothing to tap for a while (a dialog without buttons, the end of
        // the stage): the player can only leave the app and come back.
        if (idle_ > 10 * eng::kStepsPerSecond) restart(untilRestart, restartIn);
        continue;
      }
      idle_ = 0;
      // The distribution includes both ends, hence size() - 1. The empty case has already left the
      // round, so this can't wrap around.
      eng::Node* n = targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(rng_)];
      const std::string path = n->Path();
      // Tap returns an empty string on success. A refused tap is neither counted nor recorded, and
      // another target is drawn.
      if (!driver_->Tap(path).empty()) continue;
      ++report_.taps;
      last_.push_back(path);
      if (last_.size() > 8) last_.pop_front();
      ++frames_;
      // Checked before the pause, so the slots, the saved list and the close-up must already agree
      // right after the tap, not only when its animations have ended.
      checkInvariants();
      step(pause(rng_));
      if (--untilRestart <= 0) restart(untilRestart, restartIn);
    }
    driver_.reset();
    return report_;
  }

 private:
  long long elapsed() const { return frames_; }

  void restart(int& untilRestart, std::uniform_int_distribution<int>& restartIn) {
    untilRestart = restartIn(rng_);
    ++report_.restarts;
    last_.push_back("(restart)");
    idle_ = 0;
    // The old driver has to go first. The assignment in start() alone would build the new driver
    // while the old one was still alive.
    driver_.reset();
    start();
  }

  // Adding the restart count gives each session its own driver seed, and the same --monkey
  // arguments give the same series: seed 7 runs 7, 8, 9. restart() must therefore raise the count
  // before it calls this.
  void start() {
    driver_ = std::make_unique<eng::TestDriver>(options_.assetRoot, dataDir_, options_.monkeySeed + report_.restarts);
    eng::Log::SetQuiet(true);
    // Taken before Load, so that an error logged while the scene loads is above the baseline and
    // is reported by the next checkLog.
    errors_ = eng::Log::ErrorCount();
    driver_->Load(options_.sceneFile);
    step(2);
    blockedFor_ = 0;
  }

  // Runs frame by frame so that watchInput sees each one, and stops at the end of the budget: for
  // one minute, 30 frames asked for at frame 3590 run only 10.
  void step(int n) {
    for (int i = 0; i < n && elapsed() < static_cast<long long>(options_.monkeyMinutes * 3600); ++i) {
      driver_->Frames(1);
      ++frames_;
      watchInput();
    }
    driver_->GetEngine().Sound().ClearHistory();
    if (eng::Log::Lines().size() > 20000) {
      // Must come before the Clear, which drops the lines that a violation would quote. The
      // baseline then starts again at zero with the emptied log.
      checkLog();
      eng::Log::Clear();
      errors_ = 0;
    }
  }

  std::vector<eng::Node*> tappable() {
    std::vector<eng::Node*> out;
    for (eng::Scene* s : driver_->GetEngine().Scenes().Loaded())
      for (auto& root : s->Roots())
        WalkNodes(*root, [&](eng::Node& n) {
          auto* b = n.GetComponent<eng::Button>();
          if (b && b->interactable && n.ActiveInHierarchy() && eng::WhyNotClickable(n).empty()) out.push_back(&n);
        });
    return out;
  }

  void violation(const std::string& check, const std::string& message) {
    // Tested here as well as in Run, because a single check of the slots can report several
    // violations.
    if (report_.violations.size() >= kMaxViolations) return;
    std::string taps;
    for (auto& t : last_) taps += (taps.empty() ? "" : ", ") + t;
    report_.violations.push_back(
        {check, fmt::format("tap {}", report_.taps), fmt::format("{} (last taps: {})", message, taps)});
  }

  void watchInput() {
    if (!game::GameManager::Exists()) return;
    auto& gm = game::GameManager::Instance();
    const eng::PanelGroup* g = gm.itemDialogCanvasGroup.Get();
    const bool isBlocked = gm.IsGameActive() && g && !g->interactable;
    blockedFor_ = isBlocked ? blockedFor_ + 1 : 0;
    // Equality, not >=, so that one long block is reported once, though the counter keeps rising.
    // An interactable frame sets it back to 0, and a new block can then be reported.
    if (blockedFor_ == kBlockedLimitFrames)
      violation("input", fmt::format("input is still blocked {} s after an animation began",
                                     kBlockedLimitFrames / eng::kStepsPerSecond));
  }

  // Compares with the count of the last check, so several errors since then make one violation.
  void checkLog() {
    if (eng::Log::ErrorCount() == errors_) return;
    errors_ = eng::Log::ErrorCount();
    std::string last;
    for (auto& line : eng::Log::Lines()) last = line;
    violation("exception", "an error was logged: " + last);
  }

  void checkInvariants() {
    checkLog();
    if (!game::ItemManager::Exists() || !game::DataManager::Exists() || !game::GameManager::Exists()) return;
    auto& im = game::ItemManager::Instance();
    auto& dm = game::DataManager::Instance();
    auto& gm = game::GameManager::Instance();
    if (!gm.IsGameActive()) return;  // the title view rebuilds the slots when the game opens
    // Items already met in a lower slot. If slots 0 and 3 both hold item 5, the second insert
    // fails and the item is reported. Negative types stand for an empty slot and may repeat.
    std::set<int> seen;
    int zoomed = 0;
    const std::vector<int> saved =
        driver_->GetEngine().Saves().GetInts(dm.FilePath(), "item_belonging", std::vector<int>{});
    for (std::size_t i = 0; i < im.itemButtons.size(); ++i) {
      game::ItemButton* b = im.itemButtons[i].Get();
      if (!b) continue;
      const int type = static_cast<int>(b->GetItemType());
      if (type >= 0 && !seen.insert(type).second)
        violation("slots", fmt::format("{} is in more than one slot", ItemName(type)));
      // A saved list shorter than the row of slots counts as empty at its end, so a button there
      // must show -1. The button must match both the saved list and the data manager's own answer,
      // which catches a change that reached only one of them.
      const int stored = i < saved.size() ? saved[i] : -1;
      if (type != stored || type != static_cast<int>(dm.GetBelongingItem(static_cast<int>(i))))
        violation("slots", fmt::format("slot {} shows {} but the saved slot list holds {}", i, ItemName(type),
                                       ItemName(stored)));
      if (b->GetStatus() == game::ItemButton::ButtonStatus::Zoomed) ++zoomed;
    }
    if (zoomed > 1) violation("slots", fmt::format("{} slots are zoomed at once", zoomed));
    const eng::Node* dialog = gm.itemDialog.Get();
    if (zoomed == 1 && dialog && !dialog->ActiveInHierarchy())
      violation("slots", "a slot is zoomed while the close-up is closed");
  }

  const Options& options_;
  std::filesystem::path dataDir_;
  std::mt19937 rng_;
  std::unique_ptr<eng::TestDriver> driver_;
  MonkeyReport report_;
  long long frames_ = 0;
  int blockedFor_ = 0;
  int idle_ = 0;
  std::size_t errors_ = 0;
  std::deque<std::string> last_;
};

}  // namespace

// Builds a new Monkey for each call, so no counts, taps or random state pass from one soak to the
// next.
MonkeyReport RunMonkey(const Options& options, const std::filesystem::path& dataDir) {
  Monkey m(options, dataDir);
  return m.Run();
}

}  // namespace escape_check
