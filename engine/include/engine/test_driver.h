// A driver for GoogleTest (and tools): one engine on a fixture asset root
// and a fresh data directory; load a scene, tap by path, advance time, read
// nodes and components.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/script.h"

namespace eng {

class TestDriver {
 public:
  // dataDir empty: a new temporary directory, removed at destruction.
  explicit TestDriver(std::filesystem::path assetRoot, std::filesystem::path dataDir = {}, unsigned seed = 1);
  ~TestDriver();

  Engine& GetEngine() { return *engine_; }
  ScriptRunner& Runner() { return *runner_; }
  const std::filesystem::path& DataDir() const { return dataDir_; }

  Scene& Load(const std::string& sceneFileOrIndex);  // at once, outside a frame
  // Clicks the button at path through the hit test; returns why not, or "".
  // Advances the one frame the click is delivered in.
  std::string Tap(const std::string& path);
  void Frames(int n);
  void Advance(float seconds);  // max(1, round(s * 60)) frames
  // Runs play-script lines; returns the failures printed, or "".
  std::string Script(const std::string& text);

  Node* Find(const std::string& path) const { return engine_->FindPath(path); }
  template <class T>
  T* Get(const std::string& path) const {
    Node* n = Find(path);
    return n ? n->GetComponent<T>() : nullptr;
  }

 private:
  std::filesystem::path dataDir_;
  bool ownsDataDir_ = false;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<ScriptRunner> runner_;
};

// Project root as compiled into tests (the source directory).
std::filesystem::path SourceRoot();

}  // namespace eng
