// Hook rules of components: order, activation, start, destroy, scene loads,
// persistent nodes, re-entrancy and exception containment.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/test_driver.h"
#include "test_components.h"

using testing_components::Journal;
using testing_components::Recorder;

namespace {

// Every test gets its own driver on the engine fixture directory. Recorder components write each
// hook they run to one shared journal as "label.Hook", and the tests compare those lines in order.
class HooksTest : public ::testing::Test {
 protected:
  // The journal outlives a single test, so it is emptied before the driver exists; lines left from
  // an earlier test, or from tearing its driver down, would otherwise show up in the first take().
  void SetUp() override {
    Journal().clear();
    // Quiet does not stop recording: tests below still read Log::Lines() and ErrorCount().
    eng::Log::SetQuiet(true);
    driver = std::make_unique<eng::TestDriver>(eng::SourceRoot() / "tests/fixtures/engine");
  }
  void TearDown() override { driver.reset(); }
  // Returns the lines written since the last call and empties the journal. Tests also call it and
  // drop the result, to discard the hooks of the initial load before the step they are about.
  std::vector<std::string> take() {
    auto j = Journal();
    Journal().clear();
    return j;
  }
  // The tests use the result without a null check, so the path must name a node that has a
  // Recorder.
  Recorder* rec(const std::string& path) { return driver->Get<Recorder>(path); }
  std::unique_ptr<eng::TestDriver> driver;
};

using Lines = std::vector<std::string>;

// Creation and activation alternate node by node, parent first, while OnStart is a second pass
// once the whole tree is active. Load alone gets as far as OnStart, with no Frames call. The
// hidden branch adds no line.
TEST_F(HooksTest, LoadRunsCreateAndActivateDepthFirstThenStart) {
  driver->Load("scenes/hooks.yaml");
  EXPECT_EQ(take(), (Lines{"root.OnCreate", "root.OnActivate", "a.OnCreate", "a.OnActivate", "a1.OnCreate",
                           "a1.OnActivate", "root.OnStart", "a.OnStart", "a1.OnStart"}));
}

TEST_F(HooksTest, HiddenNodeIsCreatedAtFirstActivationOnly) {
  driver->Load("scenes/hooks.yaml");
  take();
  eng::Node* hidden = driver->Find("/Root/Hidden");
  hidden->SetActive(true);
  EXPECT_EQ(take(), (Lines{"hidden.OnCreate", "hidden.OnActivate", "h1.OnCreate", "h1.OnActivate"}));
  hidden->SetActive(false);
  EXPECT_EQ(take(), (Lines{"hidden.OnDeactivate", "h1.OnDeactivate"}));
  hidden->SetActive(true);
  EXPECT_EQ(take(), (Lines{"hidden.OnActivate", "h1.OnActivate"}));
  // The start stayed pending through the hide and second show, and it runs once although the node
  // was shown twice.
  driver->Frames(1);
  EXPECT_EQ(take(), (Lines{"hidden.OnStart", "h1.OnStart"}));
}

TEST_F(HooksTest, HidingParentDeactivatesChildrenAndKeepsTheirOwnFlag) {
  driver->Load("scenes/hooks.yaml");
  take();
  driver->Find("/Root/A")->SetActive(false);
  EXPECT_EQ(take(), (Lines{"a.OnDeactivate", "a1.OnDeactivate"}));
  // A1 keeps its own flag and is inactive only through its parent, so showing A again would bring
  // it back.
  EXPECT_TRUE(driver->Find("/Root/A/A1")->ActiveSelf());
  EXPECT_FALSE(driver->Find("/Root/A/A1")->ActiveInHierarchy());
  // Hiding a hidden node again runs nothing.
  driver->Find("/Root/A")->SetActive(false);
  EXPECT_TRUE(take().empty());
}

TEST_F(HooksTest, StartRunsBeforeFirstFrameAndFramesOnlyWhileActiveAndEnabled) {
  driver->Load("scenes/hooks.yaml");
  Recorder* a = rec("/Root/A");
  driver->Frames(3);
  // The start done during the load does not count as a frame: three frames give exactly 3.
  EXPECT_EQ(a->frames, 3);
  a->enabled = false;
  driver->Frames(2);
  EXPECT_EQ(a->frames, 3);
  // Enabled again first, so that only the hidden node can hold the count at 3.
  a->enabled = true;
  driver->Find("/Root/A")->SetActive(false);
  driver->Frames(2);
  EXPECT_EQ(a->frames, 3);
}

TEST_F(HooksTest, ComponentAddedAtRunTimeIsCreatedAtOnceAndStartedNextFrame) {
  driver->Load("scenes/hooks.yaml");
  take();
  auto* added = driver->Find("/Root/A")->AddComponent<Recorder>();
  // label is empty at creation: hooks journal as ".OnCreate".
  EXPECT_EQ(take(), (Lines{".OnCreate", ".OnActivate"}));
  driver->Frames(1);
  EXPECT_EQ(take(), (Lines{".OnStart"}));
  // OnStart and the first frame call fall in the same frame, so one frame already counts 1.
  EXPECT_EQ(added->frames, 1);
  // On a hidden node nothing runs until it is shown.
  driver->Find("/Root/Hidden")->AddComponent<Recorder>();
  EXPECT_TRUE(take().empty());
}

// Hides its own node while it is being created.
class HidesItself : public Recorder {
 public:
  void OnCreate() override {
    Recorder::OnCreate();
    // Runs inside AddComponent, between creation and activation. The pending activation must then
    // be dropped, and no OnDeactivate is due because the component was never active.
    GetNode().SetActive(false);
  }
};

TEST_F(HooksTest, ComponentThatHidesItsNodeInCreateIsActivatedOnceWhenShown) {
  driver->Load("scenes/hooks.yaml");
  take();
  eng::Node* node = eng::Engine::Get().CreateNode("Shy");
  node->AddComponent<HidesItself>();
  EXPECT_EQ(take(), (Lines{".OnCreate"}));
  EXPECT_FALSE(node->ActiveSelf());
  node->SetActive(true);
  EXPECT_EQ(take(), (Lines{".OnActivate"}));
}

TEST_F(HooksTest, DestroyHappensAtEndOfFrameDeactivateBeforeDestroyed) {
  driver->Load("scenes/hooks.yaml");
  take();
  eng::Node* a = driver->Find("/Root/A");
  // Handles turn false when their object goes, so they can be tested after the frame; the raw
  // pointer a must not be used by then.
  eng::Handle<eng::Node> handle(a);
  eng::Handle<Recorder> comp(rec("/Root/A/A1"));
  eng::Engine::Get().Destroy(a);
  EXPECT_TRUE(handle);  // still there until the frame ends
  EXPECT_TRUE(take().empty());
  driver->Frames(1);
  // Two passes over the subtree: all of it is deactivated before the first OnDestroyed.
  EXPECT_EQ(take(), (Lines{"a.OnDeactivate", "a1.OnDeactivate", "a.OnDestroyed", "a1.OnDestroyed"}));
  EXPECT_FALSE(handle);
  EXPECT_FALSE(comp);
  EXPECT_EQ(driver->Find("/Root/A"), nullptr);
}

TEST_F(HooksTest, SceneLoadTearsOldSceneDownBeforeNewOneIsCreated) {
  driver->Load("scenes/hooks.yaml");
  eng::Handle<Recorder> old(rec("/Root/A"));
  take();
  eng::Engine::Get().Scenes().Load(eng::Engine::Get().Scenes().Resolve("scenes/second.yaml"));
  EXPECT_TRUE(take().empty());  // carried out at the end of the frame
  driver->Frames(1);
  // One frame covers the whole switch: the old tree is deactivated, then destroyed, and only then
  // is the new scene created, activated and started.
  EXPECT_EQ(take(), (Lines{"root.OnDeactivate", "a.OnDeactivate", "a1.OnDeactivate", "root.OnDestroyed",
                           "a.OnDestroyed", "a1.OnDestroyed", "second.OnCreate", "second.OnActivate",
                           "second.OnStart"}));
  EXPECT_FALSE(old);
  EXPECT_EQ(eng::Engine::Get().Scenes().ActiveBuildIndex(), 3);
}

TEST_F(HooksTest, PersistentNodeSurvivesLoadsAndReload) {
  driver->Load("scenes/hooks.yaml");
  eng::Node* a = driver->Find("/Root/A");
  // A is a child, so the whole tree under /Root is kept, not just A.
  eng::Engine::Get().DontDestroyOnLoad(a);  // moves its root
  eng::Handle<Recorder> kept(rec("/Root/A"));
  eng::Engine::Get().Scenes().Load(eng::Engine::Get().Scenes().Resolve("scenes/second.yaml"));
  driver->Frames(1);
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->GetNode().ActiveInHierarchy());
  // Reloads second.yaml, now the active scene; the kept tree must survive this as well and /Second
  // must exist again.
  eng::Engine::Get().Scenes().ReloadActive();
  driver->Frames(1);
  EXPECT_TRUE(kept);
  EXPECT_NE(driver->Find("/Second"), nullptr);
}

TEST_F(HooksTest, ShowingAndHidingInsideHooksIsSafe) {
  driver->Load("scenes/hooks.yaml");
  take();
  // A node that hides itself while its parent is hiding it.
  rec("/Root/A/A1")->onDeactivate = [](Recorder& r) { r.GetNode().SetActive(false); };
  // Showing another node from an activation hook.
  rec("/Root/A")->onActivate = [this](Recorder&) { driver->Find("/Root/Hidden")->SetActive(true); };
  driver->Find("/Root/A")->SetActive(false);
  EXPECT_EQ(take(), (Lines{"a.OnDeactivate", "a1.OnDeactivate"}));
  // A1 cleared its own flag in its hook, so it has to be set again or showing A would leave it
  // out. With A still hidden this call runs no hook.
  driver->Find("/Root/A/A1")->SetActive(true);
  driver->Find("/Root/A")->SetActive(true);
  // The nested showing finishes before the outer walk goes on, so the hidden branch's four lines
  // stand between A's activation and A1's.
  EXPECT_EQ(take(), (Lines{"a.OnActivate", "hidden.OnCreate", "hidden.OnActivate", "h1.OnCreate", "h1.OnActivate",
                           "a1.OnActivate"}));
}

TEST_F(HooksTest, ExceptionInHookIsLoggedWithTypePathAndHookAndContained) {
  driver->Load("scenes/hooks.yaml");
  take();
  rec("/Root/A")->onDeactivate = [](Recorder&) { throw std::runtime_error("boom"); };
  // The exception must not leave SetActive, or the test would end here.
  driver->Find("/Root/A")->SetActive(false);
  // The child was still deactivated after the failing hook.
  EXPECT_EQ(take(), (Lines{"a.OnDeactivate", "a1.OnDeactivate"}));
  bool found = false;
  for (auto& l : eng::Log::Lines())
    if (l.find("exception in Recorder.OnDeactivate at /Root/A: boom") != std::string::npos) found = true;
  EXPECT_TRUE(found);
}

TEST_F(HooksTest, FindComponentSeesComponentsWhoseCreateHasNotRun) {
  driver->Load("scenes/second.yaml");
  // During a load, the first component's OnCreate can find the last one.
  Recorder* seen = nullptr;
  auto& root = *eng::Engine::Get().CreateNode("Late");
  // Hidden before components are added, since on an active node AddComponent would run OnCreate at
  // once, before onCreate is set and the child exists.
  root.SetActive(false);
  auto* first = root.AddComponent<Recorder>();
  auto* child = root.AddChild("Child");
  auto* second = child->AddComponent<Recorder>();
  second->label = "second-of-late";
  first->onCreate = [&](Recorder&) { seen = eng::Engine::Get().FindComponent<Recorder>(); };
  // FindComponent looks at active nodes only: the hidden root hides both.
  EXPECT_NE(eng::Engine::Get().FindComponent<Recorder>(), first);
  root.SetActive(true);
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(eng::Engine::Get().FindComponent<Recorder>(), seen);
}

TEST_F(HooksTest, FindWithTagAndPath) {
  driver->Load("scenes/hooks.yaml");
  driver->Find("/Root/A/A1")->tag = "Marked";
  EXPECT_EQ(eng::Engine::Get().FindWithTag("Marked"), driver->Find("/Root/A/A1"));
  EXPECT_EQ(eng::Engine::Get().FindWithTag("Nothing"), nullptr);
  EXPECT_EQ(driver->Find("/Root/Nope"), nullptr);
  // Path() gives back the same string that Find accepts.
  EXPECT_EQ(driver->Find("/Root/A/A1")->Path(), "/Root/A/A1");
}

}  // namespace

namespace {

TEST_F(HooksTest, BackgroundLoadKeepsTheOldSceneUntilParsedThenSwitchesAtFrameEnd) {
  driver->Load("scenes/hooks.yaml");
  eng::Handle<Recorder> old(rec("/Root/A"));
  take();
  auto& scenes = eng::Engine::Get().Scenes();
  auto op = scenes.LoadAsync(scenes.Resolve("scenes/second.yaml"));
  EXPECT_FALSE(op->isDone);
  EXPECT_TRUE(old);  // nothing happens inside the call
  int frames = 0;
  // How many frames the parsing takes is not fixed, so the test polls; the limit of 600 turns a
  // load that never ends into a failure instead of a hang.
  while (!op->isDone && frames < 600) {
    EXPECT_TRUE(old) << "old scene torn down before the load finished";
    driver->Frames(1);
    ++frames;
  }
  ASSERT_TRUE(op->isDone) << "background load never finished";
  EXPECT_FALSE(old);
  EXPECT_NE(driver->Find("/Second"), nullptr);
  EXPECT_EQ(scenes.ActiveBuildIndex(), 3);
  const Lines j = take();
  // Position of a line in the journal; a line that is absent gets the position past the end.
  auto at = [&](const std::string& s) { return std::find(j.begin(), j.end(), s) - j.begin(); };
  EXPECT_LT(at("a1.OnDestroyed"), at("second.OnCreate"));
  EXPECT_FALSE(eng::Engine::Get().QuitRequested());
}

// Loads asked for in one frame, plain ("p") or in the background ("b"), in
// the order given: the newest wins, the others end without a switch.
struct LoadOrderCase {
  const char* name;
  // Kind and scene file, in the order the requests are made within one frame.
  std::vector<std::pair<char, const char*>> requests;
  int active;  // build index afterwards
};

// For example, second.yaml in the background followed by a plain walk_end.yaml must end on index
// 1, with the background operation done although its scene was never switched to.
TEST_F(HooksTest, NewestLoadRequestWins) {
  const LoadOrderCase cases[] = {
      {"plain after background", {{'b', "scenes/second.yaml"}, {'p', "scenes/walk_end.yaml"}}, 1},
      {"background after plain", {{'p', "scenes/walk_end.yaml"}, {'b', "scenes/second.yaml"}}, 3},
      {"two in the background", {{'b', "scenes/walk_end.yaml"}, {'b', "scenes/second.yaml"}}, 3},
  };
  for (const LoadOrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts again from the same scene, so the result of the previous one cannot pass
    // for its own.
    driver->Load("scenes/hooks.yaml");
    auto& scenes = eng::Engine::Get().Scenes();
    std::vector<std::shared_ptr<eng::LoadOperation>> ops;
    for (auto [kind, file] : c.requests) {
      if (kind == 'b')
        ops.push_back(scenes.LoadAsync(scenes.Resolve(file)));
      else
        scenes.Load(scenes.Resolve(file));
    }
    driver->Frames(3);
    EXPECT_EQ(scenes.ActiveBuildIndex(), c.active);
    // Superseded operations must be done too, or code waiting on isDone would wait forever.
    for (auto& op : ops) EXPECT_TRUE(op->isDone) << op->file;
    EXPECT_FALSE(scenes.HasPending());
  }
}

TEST_F(HooksTest, BackgroundLoadOfAnUnknownIndexIsDoneAtOnceAndLogged) {
  driver->Load("scenes/hooks.yaml");
  // Taken before the call because only the increase matters, not the total.
  const size_t errors = eng::Log::ErrorCount();
  auto op = eng::Engine::Get().Scenes().LoadAsync(99);
  // There is nothing to parse, so the operation is finished on return; the frames that follow must
  // leave the current scene in place.
  EXPECT_TRUE(op->isDone);
  EXPECT_GT(eng::Log::ErrorCount(), errors);
  driver->Frames(2);
  EXPECT_NE(driver->Find("/Root/A"), nullptr);
}

}  // namespace
