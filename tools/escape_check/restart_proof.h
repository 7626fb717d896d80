// The restart proof: a stage's walkthrough is stopped after each of its
// durable writes, and from what the data directory then holds the checker
// shows that the stage can still be finished. A tap whose changes reach
// storage in several writes can leave a save between them that no longer
// leads to the clear; this finds each such write.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/escape_check/check.h"

namespace escape_check {

// A failure that is known and accepted for now, by what the save holds:
// "used:Item016 none:Item017" (the first used, the second never got);
// also "held:ItemNNN" and "clear:LogicFlagNNN".
struct KnownLoss {
  std::vector<int> used, missing, held, cleared;
  std::string written;
};
bool ParseKnownLoss(const std::string& written, KnownLoss& out);

struct RestartCase {
  int write = 0;         // stopped after this durable write (1-based)
  long frame = 0;        // the frame it was written in
  std::string file;      // the save file it went to
  std::string wrote;     // what it changed in the stage's lists
  bool cleared = false;  // the clear was recorded: the rest of the walk (or the clear again) is the goal
  bool ok = false;
  std::string knownLoss;  // when not ok: the known loss it matches, if any
  std::string why;        // when not ok
  std::size_t states = 0;
  double seconds = 0;
};

struct RestartProof {
  std::string walk, scene;
  std::string error;  // the walkthrough or the set-up failed
  int writes = 0;
  std::vector<RestartCase> cases;
  bool Failed() const;
};

struct RestartOptions {
  std::filesystem::path walk;
  // Check every write (0), or every n-th write and every write of a frame
  // that wrote three times or more (a tap that saves in many steps).
  int sample = 0;
  std::vector<KnownLoss> knownLosses;
  // Where to keep the data directory of each failing write (write-K), to
  // look at it again with --data-dir; empty: nowhere.
  std::filesystem::path keepFailures;
};

// options: the stage scene as for CheckScene.
RestartProof ProveRestarts(const Options& options, const RestartOptions& restarts);

std::string ToText(const RestartProof& proof);
std::string ToJson(const RestartProof& proof);

}  // namespace escape_check
