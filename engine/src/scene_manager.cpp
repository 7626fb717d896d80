/*
 * Keeps one active scene beside a persistent one and replaces the active scene on request. Load,
 * LoadFile, ReloadActive and LoadAsync only queue a request under a rising sequence number.
 * FinishFrame carries out the newest ready request through switchTo, which builds the new roots,
 * destroys the old scene, then activates and starts the new nodes. LoadNow switches within the
 * call instead. Background tasks only read and parse; building and switching stay with the caller
 * of FinishFrame or LoadNow.
 */
#include "engine/scene_manager.h"

#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/executor.h"
#include "engine/log.h"
#include "engine/save_store.h"
#include "engine/scene_loader.h"
#include "lifecycle.h"

namespace eng {

namespace {
void startTree(Node& n) {
  // An inactive node ends the descent, so nothing below it is started either.
  if (!n.ActiveInHierarchy()) return;
  // Size and element are fetched anew on each pass, so no iterator is held that a change to the
  // list during Start could invalidate.
  for (std::size_t i = 0; i < n.Components().size(); ++i) Lifecycle::Start(*n.Components()[i]);
  for (std::size_t i = 0; i < n.Children().size(); ++i) startTree(*n.Children()[i]);
}

void destroyScene(std::unique_ptr<Scene>& scene) {
  if (!scene) return;
  // The trees are torn down while the scene object still exists; only then is it freed.
  for (std::size_t i = 0; i < scene->Roots().size(); ++i) Lifecycle::DestroyTree(*scene->Roots()[i]);
  scene.reset();
}
}  // namespace

SceneManager::SceneManager(std::filesystem::path assetRoot) : assetRoot_(std::move(assetRoot)) {
  persistent_ = std::make_unique<Scene>("(persistent)", -1);
  std::error_code ec;
  // A missing build list is allowed and leaves the list empty; the error code overload keeps the
  // existence test from throwing. A malformed list makes the constructor throw.
  if (std::filesystem::exists(assetRoot_ / "build.yaml", ec)) {
    SceneLoader loader(assetRoot_);
    SceneValue doc = loader.ReadFile("build.yaml");
    const SceneValue* scenes = doc.IsMapping() ? doc.Find("scenes") : nullptr;
    if (!scenes || !scenes->IsSequence())
      throw SceneError("build.yaml: expected `scenes:` with a list of scene files");
    for (auto& s : scenes->items) {
      if (!s.IsScalar()) throw SceneError(fmt::format("build.yaml:{}:{}: expected a scene file", s.line, s.column));
      buildList_.push_back(s.scalar);
    }
  }
}

SceneManager::~SceneManager() {
  destroyScene(active_);
  destroyScene(persistent_);
}

int SceneManager::IndexOf(const std::string& file) const {
  for (std::size_t i = 0; i < buildList_.size(); ++i)
    if (buildList_[i] == file) return static_cast<int>(i);
  return -1;
}

// An argument of digits only is taken as an index and never tried as a name. Otherwise the first
// entry wins whose full text, stem or file name matches, so "level" and "level.yaml" both find
// "scenes/level.yaml".
int SceneManager::Resolve(const std::string& arg) const {
  if (!arg.empty() && std::all_of(arg.begin(), arg.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
    // An index too large for an int is simply not in the list.
    int i = -1;
    const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), i);
    return ec == std::errc() && i < static_cast<int>(buildList_.size()) ? i : -1;
  }
  for (std::size_t i = 0; i < buildList_.size(); ++i) {
    const std::string& f = buildList_[i];
    const std::string stem = std::filesystem::path(f).stem().string();
    if (f == arg || stem == arg || std::filesystem::path(f).filename() == arg) return static_cast<int>(i);
  }
  return -1;
}

void SceneManager::Load(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    LogError("scene load: build index {} is not in the build list", buildIndex);
    return;
  }
  request(buildList_[buildIndex], buildIndex);
}

void SceneManager::request(std::string file, int buildIndex) {
  // Overwrites an earlier plain request that has not been carried out, so the last one asked for
  // in a frame counts.
  pending_ = PlainLoad{std::move(file), buildIndex, ++lastRequest_};
}

void SceneManager::LoadFile(const std::string& file) { request(file, IndexOf(file)); }

std::shared_ptr<LoadOperation> SceneManager::LoadAsync(int buildIndex) {
  auto op = std::make_shared<LoadOperation>();
  op->buildIndex = buildIndex;
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    LogError("scene load: build index {} is not in the build list", buildIndex);
    // Marked done at once and not queued, so a caller waiting on it does not wait forever.
    op->isDone = true;
    return op;
  }
  op->file = buildList_[buildIndex];
  op->sequence = ++lastRequest_;
  async_.push_back(op);
  std::filesystem::path root = assetRoot_;
  // The task holds the operation and a copy of the path but not this manager, so it does not
  // depend on the manager's lifetime.
  Engine::Get().Background().Post([op, root] {
    try {
      op->document = SceneLoader(root).ReadFile(op->file);
    } catch (const std::exception& e) {
      op->error = e.what();
    }
    // The release store pairs with the acquire load in FinishFrame, making the document or error
    // visible there once the flag is seen.
    op->parsed.store(true, std::memory_order_release);
  });
  return op;
}

void SceneManager::ReloadActive() {
  if (active_) request(active_->File(), active_->BuildIndex());
}

int SceneManager::ActiveBuildIndex() const { return active_ ? active_->BuildIndex() : -1; }

bool SceneManager::HasPending() const { return pending_.has_value() || !async_.empty(); }

Scene& SceneManager::LoadNow(const std::string& file, int buildIndex) {
  // Newer than every request so far: an older one still in flight is dropped.
  readAndSwitch(file, buildIndex, ++lastRequest_);
  return *active_;
}

void SceneManager::readAndSwitch(const std::string& file, int buildIndex, unsigned long long sequence) {
  SceneLoader loader(assetRoot_);
  // Read before the sequence is recorded: an unreadable file throws here and leaves both the old
  // scene and the record unchanged.
  SceneValue doc = loader.ReadFile(file);
  lastCarriedOut_ = sequence;
  switchTo(file, buildIndex < 0 ? IndexOf(file) : buildIndex, &doc);
}

void SceneManager::switchTo(const std::string& file, int buildIndex, const SceneValue* parsed) {
  SceneLoader loader(assetRoot_);
  // Build first: a load error leaves the old scene running untouched.
  std::vector<SpriteUse> spriteUses;
  auto roots = loader.Build(*parsed, file, &spriteUses);
  // The old scene's last changes and the new scene's first ones (a save file
  // created on a first start) are written once the switch is done.
  SaveStore::Batch saves(Engine::Get().Saves());
  destroyScene(active_);
  active_ = std::make_unique<Scene>(file, buildIndex);
  active_->SetSpriteUses(std::move(spriteUses));
  // Every root is added before the first is activated, so activation code can already find its
  // siblings. The separate list stays stable if a root is moved to another scene meanwhile.
  std::vector<Node*> added;
  for (auto& r : roots) added.push_back(active_->AddRoot(std::move(r)));
  for (Node* r : added)
    if (r->IsAlive()) Lifecycle::ActivateTree(*r);
  if (afterActivation) Engine::Guard("the scene's first drawing work", afterActivation);
  // Starting is a second pass, so no node starts before the whole scene has been activated.
  for (Node* r : added)
    if (r->IsAlive()) startTree(*r);
}

void SceneManager::FinishFrame() {
  auto report = [](const std::string& msg) {
    LogError("scene load failed: {}", msg);
    Engine::Get().Quit(1);
  };
  if (awaitBackgroundLoads && !async_.empty()) Engine::Get().Background().WaitIdle();
  // Of the requests ready now (background loads parsed, a plain load), only
  // the newest is carried out, and only if nothing newer was carried out
  // before; the others are done without a switch.
  std::shared_ptr<LoadOperation> newestReady;
  // Ready operations leave the queue before a switch runs, so scene code may queue new loads
  // without disturbing this iteration.
  std::vector<std::shared_ptr<LoadOperation>> ready;
  for (auto it = async_.begin(); it != async_.end();) {
    if (!(*it)->parsed.load(std::memory_order_acquire)) {
      ++it;
      continue;
    }
    ready.push_back(*it);
    if (!newestReady || (*it)->sequence > newestReady->sequence) newestReady = *it;
    it = async_.erase(it);
  }
  std::optional<PlainLoad> plain = std::move(pending_);
  // A moved-from optional still holds a value, so it must be reset. Requests made during the
  // switch then wait for the next call.
  pending_.reset();
  // With plain request 4, parsed load 5 and load 6 still parsing, 5 is carried out and 4 dropped;
  // 6 stays queued and follows later. Had a plain request 7 been carried out first, both 5 and 6
  // would be dropped.
  const bool plainWins = plain && plain->sequence > lastCarriedOut_ &&
                         (!newestReady || plain->sequence > newestReady->sequence);
  const bool asyncWins = newestReady && !plainWins && newestReady->sequence > lastCarriedOut_;
  if (asyncWins) {
    lastCarriedOut_ = newestReady->sequence;
    if (!newestReady->error.empty()) {
      report(newestReady->error);
    } else {
      try {
        switchTo(newestReady->file, newestReady->buildIndex, &*newestReady->document);
      } catch (const SceneError& e) {
        report(e.what());
      }
    }
  }
  for (auto& op : ready) {
    if (!(asyncWins && op == newestReady)) LogInfo("scene load of {} dropped: a newer load was asked for", op->file);
    // Set after the switch, and also for failed or dropped loads, so it means finished rather than
    // successful.
    op->isDone = true;
  }
  if (plainWins) {
    try {
      readAndSwitch(plain->file, plain->buildIndex, plain->sequence);
    } catch (const SceneError& e) {
      report(e.what());
    }
  } else if (plain) {
    LogInfo("scene load of {} dropped: a newer load was asked for", plain->file);
  }
}

// Moves ownership without destroying the node, so it outlives the next scene switch. Nothing
// happens for a node without a scene, one already persistent, or one that is not a root.
void SceneManager::MoveToPersistent(Node* root) {
  Scene* from = root->OwnerScene();
  if (!from || from == persistent_.get()) return;
  auto owned = from->TakeRoot(root);
  if (owned) persistent_->AddRoot(std::move(owned));
}

std::vector<Scene*> SceneManager::Loaded() const {
  std::vector<Scene*> out;
  if (active_) out.push_back(active_.get());
  out.push_back(persistent_.get());
  return out;
}

}  // namespace eng
