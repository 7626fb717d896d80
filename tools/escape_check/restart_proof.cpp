/*
 * Proves that a stage can still be finished from the saves its walkthrough leaves behind.
 * ProveRestarts plays the walkthrough once while a write observer copies the data directory to
 * after-1, after-2 and so on, then hands the chosen copies one by one to CheckScene as starting
 * points. The observer also fills frames and files, so entry k - 1 of both belongs to copy
 * after-k. ParseKnownLoss prepares the accepted failures that a failing case is matched against,
 * and Failed, ToText and ToJson judge and print the outcome.
 */
#include "tools/escape_check/restart_proof.h"

#include <chrono>
#include <memory>
#include <sstream>

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/save_store.h"
#include "engine/scene_loader.h"
#include "engine/test_driver.h"
#include "game/core/data_manager.h"
#include "game/core/original_manager.h"
#include "game/core/save_store_manager.h"
#include "tools/escape_check/report.h"
#include "tools/escape_check/scene_walk.h"

namespace escape_check {

namespace fs = std::filesystem;

// Splits the text at white space into kind:name words and sorts the numbers by kind: "used:Item016
// none:Item017" gives used {15} and missing {16}. On false, out may hold the words read before the
// bad one.
bool ParseKnownLoss(const std::string& written, KnownLoss& out) {
  out = {};
  out.written = written;
  std::stringstream ss(written);
  for (std::string word; ss >> word;) {
    const auto colon = word.find(':');
    if (colon == std::string::npos) return false;
    const std::string kind = word.substr(0, colon);
    const std::string name = word.substr(colon + 1);
    // Parsed before the kind is known; for a "clear" word this is -1 and goes unused, which is why
    // the item check comes after that branch.
    const int item = ParseItemName(name);
    if (kind == "clear") {
      const int flag = ParseFlagName(name);
      if (flag < 0) return false;
      out.cleared.push_back(flag);
      continue;
    }
    if (item < 0) return false;
    if (kind == "used") out.used.push_back(item);
    else if (kind == "none") out.missing.push_back(item);
    else if (kind == "held") out.held.push_back(item);
    else return false;
  }
  // A text without any condition is refused, because matches would accept every save for it.
  return !out.used.empty() || !out.missing.empty() || !out.held.empty() || !out.cleared.empty();
}

// A case that is not ok counts only when no known loss explains it; a set-up error fails the proof
// even with no cases.
bool RestartProof::Failed() const {
  if (!error.empty()) return true;
  for (const RestartCase& c : cases)
    if (!c.ok && c.knownLoss.empty()) return true;
  return false;
}

namespace {

struct StageFiles {
  std::string save, title;
};

// The stage's save file name and title, from its scene built without hooks.
bool stageFiles(const Options& options, StageFiles& out, std::string& error) {
  try {
    eng::SceneLoader loader(options.assetRoot);
    eng::SceneValue doc = loader.ReadFile(options.sceneFile);
    auto roots = loader.Build(doc, options.sceneFile);
    for (auto& r : roots)
      WalkNodes(*r, [&](eng::Node& n) {
        // With several such components in the scene, the last one visited decides.
        for (auto& c : n.Components())
          if (auto* om = dynamic_cast<game::OriginalManager*>(c.get())) out = {om->SaveDataDir(), om->GameTitle()};
      });
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  if (out.save.empty()) error = "the scene has no OriginalManager: it is not a stage";
  return error.empty();
}

// The stage's lists as stored. They may be shorter than the number of items or flags, so readers
// must give a default for entries past the end.
struct Saved {
  std::vector<int> slots, items, flags;
  bool cleared = false;
};

// What one write changed in the stage's lists, for the report.
std::string changed(const Saved& before, const Saved& after) {
  std::string out;
  auto add = [&out](const std::string& s) { out += (out.empty() ? "" : ", ") + s; };
  // Entries past the end read as the default, so lists of different lengths compare well: slots {}
  // against {15} gives "slot 0: Item016".
  auto at = [](const std::vector<int>& v, std::size_t i, int def) { return i < v.size() ? v[i] : def; };
  const char* states[] = {"none", "held", "used"};
  for (std::size_t i = 0; i < std::max(before.slots.size(), after.slots.size()); ++i)
    if (const int b = at(after.slots, i, -1); b != at(before.slots, i, -1))
      add(fmt::format("slot {}: {}", i, b < 0 ? std::string("empty") : ItemName(b)));
  for (std::size_t i = 0; i < std::max(before.items.size(), after.items.size()); ++i)
    if (const int b = at(after.items, i, 0); b != at(before.items, i, 0))
      add(fmt::format("{} {}", ItemName(static_cast<int>(i)), b >= 0 && b < 3 ? states[b] : "?"));
  for (std::size_t i = 0; i < std::max(before.flags.size(), after.flags.size()); ++i)
    if (const int b = at(after.flags, i, 0); b != at(before.flags, i, 0))
      add(fmt::format("{} = {}", FlagName(static_cast<int>(i)), b));
  if (after.cleared && !before.cleared) add("the clear recorded");
  // A write may touch data outside these lists, and the report then says so instead of showing an
  // empty text.
  return out.empty() ? "nothing of the stage" : out;
}

// What a data directory holds for the stage, read without writing anything.
Saved readSaved(const fs::path& dir, const StageFiles& stage) {
  eng::SaveStore store(dir);
  // Must come before the reads: the copy is the evidence and the later start of the exploration,
  // so looking at it may not change it.
  store.KeepWritesInMemory();
  Saved s;
  s.slots = store.GetInts(stage.save, "item_belonging", {});
  s.items = store.GetInts(stage.save, "item_status", {});
  s.flags = store.GetInts(stage.save, "flag_status", {});
  s.cleared = store.GetBool(game::COLLECTION_FILE, stage.title, false);
  return s;
}

// Every condition of the loss must hold. Item states are 0 none, 1 held and 2 used; an item past
// the end of the list counts as none, and a flag past the end as not set.
bool matches(const KnownLoss& loss, const Saved& s) {
  auto status = [&](int item) { return item < static_cast<int>(s.items.size()) ? s.items[static_cast<std::size_t>(item)] : 0; };
  for (int i : loss.used)
    if (status(i) != 2) return false;
  for (int i : loss.missing)
    if (status(i) != 0) return false;
  for (int i : loss.held)
    if (status(i) != 1) return false;
  for (int f : loss.cleared)
    if (f >= static_cast<int>(s.flags.size()) || s.flags[static_cast<std::size_t>(f)] != 1) return false;
  return true;
}

}  // namespace

// Set-up trouble ends the proof early with error filled and no cases; otherwise there is one case
// for each write that was checked.
RestartProof ProveRestarts(const Options& options, const RestartOptions& restarts) {
  RestartProof proof;
  proof.walk = restarts.walk.string();
  proof.scene = options.display.empty() ? options.sceneFile : options.display;
  eng::Log::SetQuiet(true);
  const fs::path base = MakeScratchDir();
  // Removes the scratch directory on every way out, early returns included. The error_code form
  // keeps a failed removal from throwing out of the destructor.
  struct Cleanup {
    fs::path dir;
    ~Cleanup() {
      std::error_code ec;
      fs::remove_all(dir, ec);
    }
  } cleanup{base};

  // Play the walkthrough on a fresh data directory and keep a copy of the
  // directory after every durable write: what a stop right then leaves.
  StageFiles stage;
  // Declared outside the block below because the observer appends to them and they are read after
  // the driver is gone.
  std::vector<long> frames;
  std::vector<std::string> files;
  {
    // The driver lives only in this block, so it is destroyed before the walk directory is read as
    // the final state.
    auto driver = std::make_unique<eng::TestDriver>(options.assetRoot, base / "walk");
    if (!stageFiles(options, stage, proof.error)) return proof;
    // Set before the first scene loads, so that writes made while loading are counted as well.
    driver->GetEngine().Saves().SetWriteObserver([&](std::string_view file) {
      const int k = static_cast<int>(frames.size()) + 1;
      CopySavedState(base / "walk", base / fmt::format("after-{}", k));
      frames.push_back(driver->GetEngine().FrameCount());
      files.emplace_back(file);
    });
    try {
      driver->Load("0");
    } catch (const std::exception& e) {
      proof.error = fmt::format("the first scene does not load: {}", e.what());
      return proof;
    }
    std::string failures;
    // Collects the runner's lines, so that the error can say where the walkthrough stopped.
    driver->Runner().report = [&](const std::string& line) { failures += line + "\n"; };
    if (driver->Runner().RunFile(restarts.walk) != 0) {
      proof.error = "the walkthrough fails:\n" + failures;
      return proof;
    }
    // Detached before the driver is destroyed: a write from here on is no step of the walkthrough
    // and must not add a copy.
    driver->GetEngine().Saves().SetWriteObserver(nullptr);
  }
  proof.writes = static_cast<int>(frames.size());
  // Where the full walkthrough ends; it serves as the goal for saves in which the clear is already
  // recorded.
  const Saved last = readSaved(base / "walk", stage);

  std::map<long, int> perFrame;
  for (long f : frames) ++perFrame[f];
  for (int k = 1; k <= proof.writes; ++k) {
    const long frame = frames[static_cast<std::size_t>(k - 1)];
    // With sample 5 and 12 writes, writes 5, 10 and 12 are checked, plus each write of a frame
    // that wrote three times or more. The last write is always among them.
    const bool sampled = restarts.sample <= 0 || k % restarts.sample == 0 || k == proof.writes || perFrame[frame] >= 3;
    if (!sampled) continue;
    const fs::path dir = base / fmt::format("after-{}", k);
    const Saved saved = readSaved(dir, stage);
    // Compared with the write directly before, even if that one was not sampled, so the text names
    // the change of this write alone. The first write is compared with empty lists.
    const Saved before = k > 1 ? readSaved(base / fmt::format("after-{}", k - 1), stage) : Saved{};
    RestartCase c;
    c.wrote = changed(before, saved);
    c.write = k;
    c.frame = frame;
    c.file = files[static_cast<std::size_t>(k - 1)];
    c.cleared = saved.cleared;
    Options o = options;
    // The exploration starts from the copy, and the settings below reduce it to one question: can
    // the goal be reached from here.
    o.dataDir = dir;
    o.staticChecks = false;
    o.visibleChanges = false;
    o.monkey = false;
    o.chart.clear();
    o.stopAtGoal = true;
    if (saved.cleared) {
      // The clear is recorded: what is left is the rest of the walkthrough
      // (or the clear once more, when the stage file is a tap behind).
      o.goal = "progress";
      o.goalItems = last.items;
      o.goalFlags = last.flags;
    }
    const auto start = std::chrono::steady_clock::now();
    const Report r = CheckScene(o);
    c.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    c.states = r.states;
    // An error during the exploration fails the case even if the goal was reached.
    c.ok = r.explored && r.clearReachable && r.errors.empty();
    if (!c.ok) {
      std::string what = saved.cleared ? "the rest of the walkthrough's progress" : "the clear";
      if (!r.errors.empty()) c.why = fmt::format("{}: {}", r.errors.front().where, r.errors.front().message);
      else c.why = fmt::format("{} cannot be reached from what is saved ({} states explored)", what, r.states);
      // The first known loss that fits is kept; if none fits, the field stays empty and Failed
      // counts the case.
      for (const KnownLoss& loss : restarts.knownLosses)
        if (c.knownLoss.empty() && matches(loss, saved)) c.knownLoss = loss.written;
      if (!restarts.keepFailures.empty()) {
        const fs::path kept = restarts.keepFailures / fmt::format("write-{}", k);
        // Copied out of the scratch directory, which Cleanup deletes on return.
        CopySavedState(dir, kept);
        c.why += fmt::format(" (kept in {})", kept.string());
      }
    }
    proof.cases.push_back(std::move(c));
  }
  return proof;
}

std::string ToText(const RestartProof& p) {
  std::string out = fmt::format("== restarts of {} ({})\n", p.scene, p.walk);
  if (!p.error.empty()) return out + "error: " + p.error + "\nresult: FAILED\n";
  std::size_t ok = 0, known = 0;
  double seconds = 0;
  for (const RestartCase& c : p.cases) {
    ok += c.ok ? 1 : 0;
    known += !c.ok && !c.knownLoss.empty() ? 1 : 0;
    seconds += c.seconds;
  }
  // Failed cases are what remains: 10 checked, 8 finishable and 1 known loss leave 1.
  out += fmt::format("{} durable writes; {} checked: {} finishable after a restart, {} known losses, {} failed "
                     "({:.1f} s)\n",
                     p.writes, p.cases.size(), ok, known, p.cases.size() - ok - known, seconds);
  for (const RestartCase& c : p.cases) {
    // Only cases that did not pass get a line, known losses among them, so that an accepted
    // failure stays visible.
    if (c.ok) continue;
    out += fmt::format("  {} after write {} (frame {}, {}: {}): {}{}\n", c.knownLoss.empty() ? "error:" : "known loss:",
                       c.write, c.frame, c.file, c.wrote, c.why,
                       c.knownLoss.empty() ? "" : fmt::format(" [expected: {}]", c.knownLoss));
  }
  out += p.Failed() ? "result: FAILED\n" : "result: ok\n";
  return out;
}

// Builds the JSON by hand: free text goes through JsonString for quoting, and doubled braces in
// the format strings print as single ones.
std::string ToJson(const RestartProof& p) {
  auto q = [](const std::string& s) { return JsonString(s); };
  std::string cases;
  for (std::size_t i = 0; i < p.cases.size(); ++i) {
    const RestartCase& c = p.cases[i];
    cases += fmt::format("{}\n    {{\"write\": {}, \"frame\": {}, \"file\": {}, \"wrote\": {}, \"cleared\": {}, \"ok\": {}, "
                         "\"known_loss\": {}, \"why\": {}, \"states\": {}, \"seconds\": {:.3f}}}",
                         i ? "," : "", c.write, c.frame, q(c.file), q(c.wrote), c.cleared ? "true" : "false",
                         c.ok ? "true" : "false", q(c.knownLoss), q(c.why), c.states, c.seconds);
  }
  return fmt::format("{{\"scene\": {}, \"walk\": {}, \"ok\": {}, \"error\": {}, \"writes\": {}, \"cases\": [{}\n]}}\n",
                     q(p.scene), q(p.walk), p.Failed() ? "false" : "true", q(p.error), p.writes, cases);
}

}  // namespace escape_check
