/*
 * Builds the engine's services, advances them frame by frame and takes them down again. Step runs
 * posted tasks, then input, component hooks, sequences and tweens, and at the end deletes the
 * nodes queued by Destroy and lets the scene manager finish the frame. Exceptions from tasks and
 * component hooks end in Guard, which logs them, so the rest of the frame still runs. One global
 * pointer makes the instance reachable through Get, which throws while no engine exists.
 */
#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/executor.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/save_store.h"
#include "engine/scene_manager.h"
#include "engine/sequence.h"
#include "engine/settings.h"
#include "engine/sound.h"
#include "engine/text_resources.h"
#include "engine/tween.h"
#include "engine/ui.h"
#include "lifecycle.h"

namespace eng {

namespace {
Engine* g_engine = nullptr;
}

// Call this from inside a catch block: the bare throw rethrows the exception being handled so its
// type can be told apart here. With none in flight it would end the program.
void ReportCallbackException(const char* where) {
  try {
    throw;
  } catch (const std::exception& e) {
    LogError("exception in {}: {}", where, e.what());
  } catch (...) {
    LogError("exception in {}", where);
  }
}

Engine::Engine(const EngineConfig& config) : config_(config) {
  if (g_engine) throw std::logic_error("only one Engine may exist at a time");
  g_engine = this;
  // A configured seed of 0 counts as not set, so one is drawn and logged; configuring the logged
  // number later repeats the same random sequence.
  seed_ = config.seed ? config.seed : std::random_device{}();
  if (!config.seed) LogInfo("random seed {}", seed_);
  random_.seed(seed_);
  SequenceScheduler::Get().Clear();
  scenes_ = std::make_unique<SceneManager>(config.assetRoot);
  input_ = std::make_unique<Input>();
  saves_ = std::make_unique<SaveStore>(config.dataDir);
  sound_ = std::make_unique<SilentSoundPlayer>();
  platform_ = std::make_unique<Platform>();
  platform_->SetSystemLanguage(config.systemLanguage.empty() ? "English" : config.systemLanguage);
  settings_ = std::make_unique<Settings>();
  texts_ = std::make_unique<TextResources>(config.assetRoot);
  tweens_ = std::make_unique<Tweens>();
  executor_ = std::make_unique<MainThreadExecutor>();
  worker_ = std::make_unique<Worker>();
}

Engine::~Engine() {
  worker_.reset();  // joins: no task may touch the engine after this
  {
    SaveStore::Batch lastSaves(*saves_);
    scenes_.reset();  // tears every scene down, hooks included
  }
  // Before the process quits: one more try at what a failing disk kept back.
  try {
    saves_->Commit(/*force=*/true);
  } catch (...) {
    ReportCallbackException("the last save");
  }
  SequenceScheduler::Get().Clear();
  tweens_->Clear();
  // Cleared last, because hooks run by the scene teardown above may still call Engine::Get().
  g_engine = nullptr;
}

Engine& Engine::Get() {
  if (!g_engine) throw std::logic_error("no Engine exists");
  return *g_engine;
}
bool Engine::Exists() { return g_engine != nullptr; }

void Engine::SetSound(std::unique_ptr<SoundPlayer> player) { sound_ = std::move(player); }
void Engine::SetPlatform(std::unique_ptr<Platform> platform) {
  // The language is stored in the platform object, so it has to be read before that object is
  // replaced.
  const std::string lang = platform_->SystemLanguage();
  platform_ = std::move(platform);
  platform_->SetSystemLanguage(lang);
}

void Engine::Guard(const char* what, const std::function<void()>& fn) {
  try {
    fn();
  } catch (...) {
    ReportCallbackException(what);
  }
}

// Names the hook by registered type and node path. An unregistered type falls back to its typeid
// name, and a component without a node shows "?" as its path.
void Engine::Guard(const Component& c, const char* hook, const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    auto* t = TypeRegistry::Of(c);
    LogError("exception in {}.{} at {}: {}", t ? t->name : typeid(c).name(), hook,
             c.NodePtr() ? c.NodePtr()->Path() : "?", e.what());
  } catch (...) {
    auto* t = TypeRegistry::Of(c);
    LogError("exception in {}.{} at {}", t ? t->name : typeid(c).name(), hook,
             c.NodePtr() ? c.NodePtr()->Path() : "?");
  }
}

bool Engine::shownForLookup(const Node& n) {
  return n.ActiveSelf() && n.IsAlive() && !Lifecycle::QueuedForDestroy(n);
}

// Goes by index and asks for Roots() again on each pass, so fn may add roots while the walk runs.
void Engine::forEachRoot(const std::function<void(Node&)>& fn) const {
  for (Scene* s : scenes_->Loaded())
    for (std::size_t i = 0; i < s->Roots().size(); ++i) fn(*s->Roots()[i]);
}

namespace {
// Gathers handles, not pointers: a hook that runs later in the frame may destroy a component
// collected here, and its handle then reads null.
void collectComponents(Node& n, std::vector<Handle<Component>>& out) {
  if (!n.ActiveInHierarchy()) return;
  for (auto& c : n.Components()) out.emplace_back(c.get());
  for (auto& ch : n.Children()) collectComponents(*ch, out);
}
}  // namespace

// Tells how many steps one Step call may cover before something is due. Input that is not idle,
// waiting tasks or pending scene work force single steps.
int Engine::StepsUntilDue(int max) const {
  if (max <= 1 || !input_->Idle() || executor_->PendingCount() || scenes_->HasPending()) return 1;
  int n = SequenceScheduler::Get().StepsUntilNextResume(max);
  if (tweens_->ActiveCount()) {
    const float t = tweens_->TimeToNextEvent(static_cast<float>(n) * kStepSeconds);
    // A tween event at t seconds is seen in the frame whose end passes t.
    n = std::min(n, std::max(1, static_cast<int>(std::ceil(t * kStepsPerSecond - 1e-3f))));
  }
  return std::max(1, n);
}

void Engine::Step(int steps) {
  steps = std::max(1, steps);
  // Whatever one tap, or the rest of the frame, changes is written once, all
  // together, when it ends.
  SaveStore::Batch frameSaves(*saves_);
  frame_ += steps;
  SequenceScheduler::Get().BeginFrame(steps);
  executor_->RunPending();
  input_->Process([this] { saves_->Commit(); });

  // Kept between frames so that its storage is reused.
  std::vector<Handle<Component>>& comps = frameComponents_;
  comps.clear();
  forEachRoot([&](Node& r) { collectComponents(r, comps); });
  // This pass ends before the first OnFrame below, so components can rely on what the others set
  // up in OnStart. Handle and active state are tested again because an earlier hook may have
  // destroyed or hidden the component.
  for (auto& h : comps)
    if (auto* c = h.Get(); c && c->NodePtr()->ActiveInHierarchy()) Lifecycle::Start(*c);
  // Folded steps give one OnFrame call with the summed time: with steps = 3, dt is three times
  // kStepSeconds.
  for (auto& h : comps)
    if (auto* c = h.Get(); c && c->NodePtr()->ActiveInHierarchy()) Lifecycle::Frame(*c, kStepSeconds * steps);

  SequenceScheduler::Get().StepAll();
  tweens_->StepAll(kStepSeconds * steps);

  runDestroys();
  scenes_->FinishFrame();
}

Node* Engine::CreateNode(std::string name) {
  Scene* s = scenes_->Active();
  if (!s) s = &scenes_->Persistent();
  auto node = std::make_unique<Node>(std::move(name));
  Node* raw = s->AddRoot(std::move(node));
  // Must follow AddRoot: a root counts as active only once it has a scene, and Refresh is what
  // runs the hooks.
  Lifecycle::Refresh(*raw);
  return raw;
}

// Marks and queues the node; it stays in the tree, and its hooks may still run, until runDestroys.
// Null and nodes already queued are ignored, so a second call changes nothing.
void Engine::Destroy(Node* node) {
  if (!node || Lifecycle::QueuedForDestroy(*node)) return;
  Lifecycle::QueueForDestroy(*node);
  destroyQueue_.emplace_back(node);
}

void Engine::runDestroys() {
  // OnDestroyed hooks may queue further nodes, so passes repeat until one adds none. Each pass
  // works on a moved-out queue, since growing the vector during the loop would invalidate its
  // iterators.
  while (!destroyQueue_.empty()) {
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& h : queue) {
      Node* n = h.Get();
      // A node that went earlier in this pass together with its parent reads null here.
      if (!n) continue;
      Lifecycle::DestroyTree(*n);
      if (Node* parent = n->Parent()) {
        auto& siblings = const_cast<std::vector<std::unique_ptr<Node>>&>(parent->Children());
        std::erase_if(siblings, [&](auto& p) { return p.get() == n; });
      } else if (Scene* s = n->OwnerScene()) {
        s->TakeRoot(n);  // the returned owner deletes it
      }
    }
  }
}

void Engine::DontDestroyOnLoad(Node* node) {
  if (!node) return;
  // The whole tree moves, not just the given node, because scenes hold roots.
  Node* root = node->Root();
  if (root->OwnerScene() == &scenes_->Persistent()) return;
  scenes_->MoveToPersistent(root);
}

// Depth-first, first match wins. An inactive node can't match, and a node queued for destroy hides
// its whole subtree from the search.
Node* Engine::FindWithTag(std::string_view tag) const {
  Node* found = nullptr;
  std::function<void(Node&)> visit = [&](Node& n) {
    if (found || !n.IsAlive() || Lifecycle::QueuedForDestroy(n)) return;
    if (n.tag == tag && n.ActiveInHierarchy()) {
      found = &n;
      return;
    }
    for (auto& c : n.Children()) visit(*c);
  };
  forEachRoot(visit);
  return found;
}

Node* Engine::FindPath(std::string_view path) const {
  for (Scene* s : scenes_->Loaded())
    if (Node* n = s->Find(path)) return n;
  return nullptr;
}

std::vector<Node*> Engine::RootsInDrawOrder() const {
  struct Entry {
    int order;
    std::size_t seq;
    Node* node;
  };
  std::vector<Entry> entries;
  std::size_t seq = 0;
  // Persistent roots come after the active scene's at equal order.
  forEachRoot([&](Node& r) {
    auto* canvas = r.GetComponent<Canvas>();
    entries.push_back({canvas ? canvas->sortOrder : 0, seq++, &r});
  });
  // A root without a Canvas counts as 0 and the stable sort keeps the walk order on ties: roots
  // with orders 5, none, 0 come out as none, 0, 5.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
  std::vector<Node*> out;
  for (auto& e : entries) out.push_back(e.node);
  return out;
}

void Engine::Quit(int exitCode) {
  // The first call decides the code: Quit(2) followed by Quit(0) leaves 2.
  if (!quit_) exitCode_ = exitCode;
  quit_ = true;
}

}  // namespace eng
