/*
 * Wraps one engine and one script runner so a test can load a scene, tap a node by path, run
 * script text and let time pass. Time moves in whole steps: Tap and Advance both go through
 * Frames. Tap and Script answer with text, and an empty answer from Tap means the tap was posted.
 */
#include "engine/test_driver.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/input.h"
#include "engine/scene_manager.h"
#include "engine/sequence.h"
#include "engine/ui.h"

namespace eng {

std::filesystem::path SourceRoot() {
  if (const char* env = std::getenv("ESCAPE_SOURCE_DIR"); env && *env) return env;
  // Tests run from the project root (CTest's working directory).
  return std::filesystem::current_path();
}

TestDriver::TestDriver(std::filesystem::path assetRoot, std::filesystem::path dataDir, unsigned seed) {
  if (dataDir.empty()) {
    // mkdtemp replaces the X characters in place, so tmpl holds the real directory name
    // afterwards. Only a directory made here is deleted by the destructor.
    std::string tmpl = (std::filesystem::temp_directory_path() / "escape-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    dataDir = tmpl;
    ownsDataDir_ = true;
  }
  dataDir_ = dataDir;
  EngineConfig config;
  config.assetRoot = std::move(assetRoot);
  config.dataDir = dataDir_;
  config.seed = seed;
  config.systemLanguage = "English";
  engine_ = std::make_unique<Engine>(config);
  engine_->Scenes().awaitBackgroundLoads = true;
  runner_ = std::make_unique<ScriptRunner>(*engine_);
}

TestDriver::~TestDriver() {
  // The runner was built on the engine, so it goes first, and the engine goes before its data
  // directory is removed.
  runner_.reset();
  engine_.reset();
  if (ownsDataDir_) {
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
}

Scene& TestDriver::Load(const std::string& scene) {
  // A negative index means the name is not in the build list, so it is passed on as it stands.
  const int index = engine_->Scenes().Resolve(scene);
  if (index >= 0) return engine_->Scenes().LoadNow(engine_->Scenes().BuildList()[index], index);
  return engine_->Scenes().LoadNow(scene);
}

std::string TestDriver::Tap(const std::string& path) {
  Node* n = Find(path);
  if (!n) return "no node at " + path;
  if (std::string why = WhyNotClickable(*n); !why.empty()) return why;
  engine_->GetInput().PostTap(ElementCentre(*n));
  Frames(1);
  return {};
}

void TestDriver::Frames(int n) {
  for (int i = 0; i < n; ++i) engine_->Step();
}

void TestDriver::Advance(float seconds) { Frames(SecondsToSteps(seconds)); }

std::string TestDriver::Script(const std::string& text) {
  std::string out;
  // The lambda refers to the local out, so it must be unhooked before returning.
  runner_->report = [&](const std::string& line) { out += line + "\n"; };
  runner_->RunText(text, "script");
  runner_->report = nullptr;
  return out;
}

}  // namespace eng
