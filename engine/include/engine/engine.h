// The engine: scenes, the frame loop on a fixed 60 Hz step, input, and the
// services game code reaches (save store, sound, platform, settings).
//
// Frame-loop order, one step of 1/60 s:
//   1. main-thread tasks posted from other threads
//   2. input: pointer presses and releases, clicks, the back key
//   3. OnStart of components that have not started
//   4. OnFrame of active, enabled components
//   5. timed sequences
//   6. tweens
//   7. end of frame: queued destroys, then a queued scene load (old scene
//      torn down, new scene created, activated and started)
//   8. draw (only when a back end asks for it)
// Saves: what each click's handlers change is written when they return, what
// the rest of the step changes at its end (one write per changed file).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/node.h"
#include "engine/scene.h"

namespace eng {

class SaveStore;
class SoundPlayer;
class Platform;
class Settings;
class TextResources;
class Tweens;
class SceneManager;
class Input;
class MainThreadExecutor;
class Worker;

struct EngineConfig {
  std::filesystem::path assetRoot;  // holds build.yaml, scenes/, sprites/, ...
  std::filesystem::path dataDir;    // save store directory
  unsigned seed = 0;                // 0: random, logged
  std::string systemLanguage;       // platform's name: "English", "Japanese", ...
};

class Engine {
 public:
  explicit Engine(const EngineConfig& config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The one engine of the process. Game code reaches services through it.
  static Engine& Get();
  static bool Exists();

  const EngineConfig& Config() const { return config_; }
  const std::filesystem::path& AssetRoot() const { return config_.assetRoot; }

  SceneManager& Scenes() { return *scenes_; }
  Input& GetInput() { return *input_; }
  SaveStore& Saves() { return *saves_; }
  SoundPlayer& Sound() { return *sound_; }
  void SetSound(std::unique_ptr<SoundPlayer> player);
  Platform& GetPlatform() { return *platform_; }
  void SetPlatform(std::unique_ptr<Platform> platform);
  Settings& GetSettings() { return *settings_; }
  TextResources& Texts() { return *texts_; }
  Tweens& GetTweens() { return *tweens_; }
  MainThreadExecutor& MainThread() { return *executor_; }
  Worker& Background() { return *worker_; }
  std::mt19937& Random() { return random_; }
  unsigned Seed() const { return seed_; }

  // Runs one fixed step (stages 1 to 7 above).
  void Step() { Step(1); }
  // Runs `steps` fixed steps as one long step: the clock moves on by all of
  // them, every stage runs once, and per-frame hooks and tweens see
  // dt = steps / 60 s. Tools use it to play an animation to its end at
  // once; it changes nothing a player could see only when nothing was due
  // before the last of the steps (StepsUntilDue).
  void Step(int steps);
  // How many steps (1 to max) can run as one long step: the number until the
  // first sequence resumes or tween event comes, 1 while input, a posted
  // task, a scene load or a condition wait needs every frame.
  int StepsUntilDue(int max) const;
  long long FrameCount() const { return frame_; }
  double Time() const { return frame_ * (1.0 / 60.0); }

  // Nodes.
  Node* CreateNode(std::string name);  // a root of the active scene
  void Destroy(Node* node);            // carried out at the end of the frame
  void DontDestroyOnLoad(Node* node);
  Node* FindWithTag(std::string_view tag) const;
  Node* FindPath(std::string_view path) const;  // over every loaded scene
  // Roots of every scene and the persistent ones, in drawing order (canvas
  // sort order, then load order).
  std::vector<Node*> RootsInDrawOrder() const;

  // The first component of type T on a shown node (its own flag and every
  // parent's on, not queued for destruction), in the loaded scenes and among
  // persistent nodes; also one whose OnCreate has not run yet, on a node the
  // scene being loaded has not activated yet.
  template <class T>
  T* FindComponent() const {
    T* found = nullptr;
    forEachRoot([&](Node& root) {
      if (!found) found = findIn<T>(root);
    });
    return found;
  }

  // A cross-fade on screen: the picture drawn last fades out over `seconds`
  // above what is drawn from now on. Drawing only; input, hooks and time go
  // on as if it were not there. A later request replaces an earlier one.
  struct CrossFadeRequest {
    long long frame = -1;  // FrameCount() when asked
    double time = 0;       // Time() when asked
    float seconds = 0;
  };
  void CrossFade(float seconds) { crossFade_ = {frame_, Time(), seconds}; }
  const CrossFadeRequest& LastCrossFade() const { return crossFade_; }

  // Quit: the frame loop ends after the current step.
  void Quit(int exitCode = 0);
  bool QuitRequested() const { return quit_; }
  int ExitCode() const { return exitCode_; }

  // Runs fn; an escaping exception is logged with where and ends fn only.
  static void Guard(const char* what, const std::function<void()>& fn);
  static void Guard(const Component& c, const char* hook, const std::function<void()>& fn);

 private:
  static bool shownForLookup(const Node& n);
  template <class T>
  static T* findIn(Node& n) {
    if (!shownForLookup(n)) return nullptr;
    if (auto* t = n.GetComponent<T>()) return t;
    for (auto& c : n.Children())
      if (auto* t = findIn<T>(*c)) return t;
    return nullptr;
  }
  void forEachRoot(const std::function<void(Node&)>& fn) const;
  void runDestroys();

  EngineConfig config_;
  unsigned seed_ = 0;
  std::mt19937 random_;
  long long frame_ = 0;
  CrossFadeRequest crossFade_;
  bool quit_ = false;
  int exitCode_ = 0;
  std::vector<Handle<Node>> destroyQueue_;
  std::vector<Handle<Component>> frameComponents_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<SaveStore> saves_;
  std::unique_ptr<SoundPlayer> sound_;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<TextResources> texts_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<MainThreadExecutor> executor_;
  std::unique_ptr<Worker> worker_;
};

}  // namespace eng
