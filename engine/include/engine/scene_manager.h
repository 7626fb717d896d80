// Scene loading: by build index or file, plain (carried out at the end of
// the frame) or in the background (the file is read and parsed on the worker
// thread; the switch happens at the end of the first frame after that).
// The newest request wins: a load, plain or background, that was asked for
// before the last one carried out is dropped.
// Persistent nodes live in a scene of their own that no load tears down.
//
// A load tears the old scene down first (OnDeactivate, then OnDestroyed of
// every component), then builds the new one: every node and component with
// its fields set, references resolved, validations run; then OnCreate and
// OnActivate depth-first for the active nodes; then OnStart.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/scene_value.h"

namespace eng {

struct LoadOperation {
  std::atomic<bool> parsed{false};
  // Set once the load has been carried out, or dropped for a newer request.
  bool isDone = false;
  std::string file;
  int buildIndex = -1;
  std::optional<SceneValue> document;
  std::string error;
  unsigned long long sequence = 0;  // order of the request among all loads
};

class SceneManager {
 public:
  explicit SceneManager(std::filesystem::path assetRoot);
  ~SceneManager();

  // Build list (assets/build.yaml: `scenes: [file, ...]`).
  const std::vector<std::string>& BuildList() const { return buildList_; }
  int IndexOf(const std::string& file) const;  // -1 when not in the list
  // "2" or "scenes/lark.yaml" or "lark" -> build index; -1 if unknown.
  int Resolve(const std::string& sceneArg) const;

  void Load(int buildIndex);
  void LoadFile(const std::string& file);  // not necessarily in the build list
  std::shared_ptr<LoadOperation> LoadAsync(int buildIndex);
  void ReloadActive();
  int ActiveBuildIndex() const;
  Scene* Active() const { return active_.get(); }
  Scene& Persistent() { return *persistent_; }

  // Loads at once, outside the frame loop (start-up, tests, tools). Throws
  // SceneError on a load error.
  Scene& LoadNow(const std::string& file, int buildIndex = -1);
  bool HasPending() const;
  // End-of-frame work: carries out a queued load. Returns after the new
  // scene's OnStart hooks ran. A load error is logged and quits the engine
  // with a non-zero exit code.
  void FinishFrame();

  // On a virtual clock (headless runs, tests) frames take no wall time, so
  // a background load is awaited at the end of the frame after its request:
  // the switch then happens at the same frame on every run.
  bool awaitBackgroundLoads = false;

  // Runs in each load once the new scene's nodes are shown (OnCreate and
  // OnActivate done), before its OnStart hooks: a back end starts drawing
  // work here.
  std::function<void()> afterActivation;

  void MoveToPersistent(Node* node);
  std::vector<Scene*> Loaded() const;  // active first, then persistent

 private:
  void switchTo(const std::string& file, int buildIndex, const SceneValue* parsed);
  void teardown();

  std::filesystem::path assetRoot_;
  std::vector<std::string> buildList_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  struct PlainLoad {
    std::string file;
    int buildIndex;
    unsigned long long sequence;
  };
  void request(std::string file, int buildIndex);
  void readAndSwitch(const std::string& file, int buildIndex, unsigned long long sequence);

  std::optional<PlainLoad> pending_;
  std::vector<std::shared_ptr<LoadOperation>> async_;
  unsigned long long lastRequest_ = 0;
  unsigned long long lastCarriedOut_ = 0;  // the request the active scene came from
};

}  // namespace eng
