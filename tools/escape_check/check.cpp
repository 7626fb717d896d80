#include "tools/escape_check/check.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/test_driver.h"
#include "tools/escape_check/explorer.h"
#include "tools/escape_check/monkey.h"
#include "tools/escape_check/static_checks.h"

namespace escape_check {

namespace fs = std::filesystem;

bool ResolveScene(const fs::path& sceneFile, fs::path& assetRoot, std::string& relative, std::string& error) {
  std::error_code ec;
  const fs::path file = fs::weakly_canonical(sceneFile, ec);
  if (ec || !fs::is_regular_file(file)) {
    error = fmt::format("{}: no such scene file", sceneFile.string());
    return false;
  }
  for (fs::path dir = file.parent_path(); !dir.empty(); dir = dir.parent_path()) {
    if (fs::exists(dir / "build.yaml")) {
      assetRoot = dir;
      relative = fs::relative(file, dir).generic_string();
      return true;
    }
    if (dir == dir.root_path()) break;
  }
  error = fmt::format("{}: no build.yaml in any folder above it (the asset root)", sceneFile.string());
  return false;
}

namespace {

// Save files of the run go to memory-backed storage where there is some:
// every save is durable, and exploration saves at almost every tap.
fs::path makeDataDir() {
  for (const fs::path& base : {fs::path("/dev/shm"), fs::temp_directory_path()}) {
    std::error_code ec;
    if (!fs::is_directory(base, ec)) continue;
    std::string tmpl = (base / "escape-check-XXXXXX").string();
    if (mkdtemp(tmpl.data())) return tmpl;
  }
  throw std::runtime_error("cannot create a data directory");
}

struct TempDir {
  fs::path path;
  bool owned = false;
  ~TempDir() {
    std::error_code ec;
    if (owned) fs::remove_all(path, ec);
  }
};

}  // namespace

Report CheckScene(const Options& options) {
  Report report;
  report.scene = options.display.empty() ? options.sceneFile : options.display;
  report.goal = options.goal;
  const bool quietBefore = false;
  eng::Log::SetQuiet(true);
  TempDir data;
  if (options.dataDir.empty()) {
    data.path = makeDataDir();
    data.owned = true;
  } else {
    data.path = options.dataDir;
  }
  PlayFacts facts;
  ExploreOutcome outcome;
  // The engine exists first: the loader's checks and the components it builds
  // reach the engine's services.
  auto driver = std::make_unique<eng::TestDriver>(options.assetRoot, data.path / "explore");
  StaticChecker checker(options);
  const bool loads = checker.Run(report);
  if (!options.staticChecks) report.errors.clear();
  if (loads && options.explore) {
    outcome = Explore(options, *driver, report);
    facts = outcome.facts;
  }
  driver.reset();
  if (loads && options.staticChecks) {
    checker.Finish(facts, report);
    for (auto& [id, h] : outcome.hints) {
      const std::vector<std::string> missing = checker.MissingText(id);
      if (missing.empty()) continue;
      StateReport r = h.first;
      std::string langs;
      for (auto& l : missing) langs += (langs.empty() ? "" : ", ") + l;
      r.note = fmt::format("hint text id {} has no text in {} ({} states return it)", id, langs, h.states);
      report.hintWithoutText.push_back(std::move(r));
    }
  }
  if (!options.skip.empty()) {
    auto skipped = [&](const std::string& check) {
      return std::find(options.skip.begin(), options.skip.end(), check) != options.skip.end();
    };
    const std::size_t before = report.errors.size() + report.hintWithoutText.size();
    std::erase_if(report.errors, [&](const Finding& f) { return skipped(f.check); });
    if (skipped("text")) report.hintWithoutText.clear();
    report.skipped = before - report.errors.size() - report.hintWithoutText.size();
    for (auto& s : options.skip) report.skippedChecks += (report.skippedChecks.empty() ? "" : ", ") + s;
  }
  if (loads && options.monkey) report.monkey = RunMonkey(options, data.path / "monkey");
  eng::Log::SetQuiet(quietBefore);
  return report;
}

}  // namespace escape_check
