// Drawing only what changed: a frame equal to the last one draws nothing, a
// change draws its rectangles again, and either way the target holds
// exactly the pixels of a whole redraw; a stage left alone on the virtual
// clock is not drawn again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/renderer.h"
#include "engine/test_driver.h"
#include "engine/ui.h"

namespace {

const std::filesystem::path kRoot = eng::SourceRoot() / "tests/fixtures/render";

// Pixels that differ between two targets of one size.
int Differing(const eng::SoftwareRenderer& a, const eng::SoftwareRenderer& b) {
  int n = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) n += a.Pixel(x, y) != b.Pixel(x, y);
  return n;
}

struct ChangeCase {
  const char* what;
  std::function<void(eng::TestDriver&)> change;
  bool small;  // stays well inside a fifth of the target
};

eng::Node* At(eng::TestDriver& d, const char* path) {
  eng::Node* n = d.Find(path);
  EXPECT_NE(n, nullptr) << path;
  return n;
}

const ChangeCase kChanges[] = {
    {"a sprite moves", [](eng::TestDriver& d) { At(d, "/UI/Quadrants")->position.x += 13.5f; }, true},
    {"a tint changes", [](eng::TestDriver& d) { At(d, "/UI/Tinted")->GetComponent<eng::Image>()->color = {1, 0, 0, 1}; },
     true},
    {"a button is pressed", [](eng::TestDriver& d) { At(d, "/UI/Press")->GetComponent<eng::Button>()->pressed = true; },
     true},
    {"a node is hidden", [](eng::TestDriver& d) { At(d, "/UI/Aspect")->SetActive(false); }, true},
    {"a hidden node is shown", [](eng::TestDriver& d) { At(d, "/UI/Hidden")->SetActive(true); }, true},
    {"a text changes", [](eng::TestDriver& d) { At(d, "/UI/Label")->GetComponent<eng::Text>()->text = "Bye 日本"; }, true},
    {"a sprite is swapped",
     [](eng::TestDriver& d) { At(d, "/UI/Quadrants")->GetComponent<eng::Image>()->sprite.path = "test/disc"; }, true},
    {"a turned dial turns on", [](eng::TestDriver& d) { At(d, "/UI/FlipDial")->rotation.y = 140; }, true},
    {"a spun bar spins on", [](eng::TestDriver& d) { At(d, "/UI/SpinDial")->rotation.z = 77; }, true},
    {"a panel group fades", [](eng::TestDriver& d) { At(d, "/UI/Faded")->GetComponent<eng::PanelGroup>()->alpha = 0.8f; },
     true},
    {"two far apart change",
     [](eng::TestDriver& d) {
       At(d, "/UI/Quadrants")->position.y -= 20;
       At(d, "/UI/Press")->GetComponent<eng::Button>()->pressed = true;
     },
     true},
    {"the background changes",
     [](eng::TestDriver& d) { At(d, "/UI/Background")->GetComponent<eng::Image>()->color = {0.3f, 0.1f, 0.1f, 1}; },
     false},
};

TEST(FrameChanges, EachChangeDrawsItsRectanglesWithTheWholeFramesPixels) {
  eng::Log::SetQuiet(true);
  for (const ChangeCase& c : kChanges) {
    SCOPED_TRACE(c.what);
    eng::TestDriver d(kRoot);
    d.Load("scenes/ui.yaml");
    eng::FrameDrawer drawer(kRoot);
    eng::SoftwareRenderer target(720, 1280);
    ASSERT_FALSE(drawer.Draw(target, d.GetEngine()).Empty()) << "the first frame is drawn";
    c.change(d);
    const eng::DrawnRegion region = drawer.Draw(target, d.GetEngine());
    ASSERT_FALSE(region.Empty());
    if (c.small) {
      EXPECT_LT(region.Area(), 720 * 1280 / 5) << "more than the change was drawn";
    }

    eng::FrameDrawer whole(kRoot);
    eng::SoftwareRenderer fresh(720, 1280);
    whole.Draw(fresh, d.GetEngine());
    EXPECT_EQ(Differing(target, fresh), 0);
  }
}

TEST(FrameChanges, AnUnchangedFrameDrawsNothingAndTouchesNoPixel) {
  eng::TestDriver d(kRoot);
  d.Load("scenes/ui.yaml");
  eng::FrameDrawer drawer(kRoot);
  eng::SoftwareRenderer target(720, 1280);
  drawer.Draw(target, d.GetEngine());
  const std::uint64_t version = target.Version();
  d.Frames(5);
  EXPECT_TRUE(drawer.Draw(target, d.GetEngine()).Empty());
  EXPECT_EQ(target.Version(), version);
}

// What the drawer remembers holds only for the target as it left it: drawn
// on by someone else, or a target it has not drawn on, is drawn whole.
TEST(FrameChanges, ATargetChangedBySomeoneElseOrNewIsDrawnWhole) {
  eng::TestDriver d(kRoot);
  d.Load("scenes/ui.yaml");
  eng::FrameDrawer drawer(kRoot);
  eng::SoftwareRenderer target(720, 1280), other(720, 1280);
  drawer.Draw(target, d.GetEngine());
  eng::SoftwareRenderer reference(720, 1280);
  eng::FrameDrawer(kRoot).Draw(reference, d.GetEngine());

  target.Clear({1, 0, 0, 1});
  EXPECT_EQ(drawer.Draw(target, d.GetEngine()).Area(), 720 * 1280);
  EXPECT_EQ(Differing(target, reference), 0);
  EXPECT_EQ(drawer.Draw(other, d.GetEngine()).Area(), 720 * 1280);
  EXPECT_EQ(Differing(other, reference), 0);
  // Both are remembered: neither is drawn again.
  EXPECT_TRUE(drawer.Draw(target, d.GetEngine()).Empty());
  EXPECT_TRUE(drawer.Draw(other, d.GetEngine()).Empty());
}

// A cross-fade changes the whole picture every frame while it runs; once it
// has ended, one frame more shows the scene without it, then nothing is
// drawn.
TEST(FrameChanges, ACrossFadeIsDrawnWholeUntilItEndsThenNothing) {
  eng::TestDriver d(kRoot);
  d.Load("scenes/ui.yaml");
  eng::Engine& e = d.GetEngine();
  eng::FrameDrawer drawer(kRoot);
  drawer.EnableCrossFades(true);
  eng::SoftwareRenderer target(720, 1280);
  d.Frames(1);
  drawer.Draw(target, e);
  d.Find("/UI/Hidden")->SetActive(true);
  e.CrossFade(0.25f);
  int drawn = 0, steps = 0;
  for (; steps < 60; ++steps) {
    d.Frames(1);
    drawn += !drawer.Draw(target, e).Empty();
  }
  EXPECT_FALSE(drawer.CrossFading());
  EXPECT_EQ(drawn, 15) << "the frames of a quarter second, the last of them without the fade";
  eng::SoftwareRenderer reference(720, 1280);
  eng::FrameDrawer(kRoot).Draw(reference, e);
  EXPECT_EQ(Differing(target, reference), 0);
}

// Clipped drawing changes only pixels inside the clip, and those exactly as
// an unclipped draw does, on every drawing path: the row copy, a tinted
// blend, a plain fill and the sampled path of a turned quad.
TEST(SoftwareRenderer, AClippedDrawMatchesTheUnclippedOneInsideAndLeavesTheRest) {
  auto sprite = eng::SpriteCache::Load(kRoot / "sprites/test/quadrants.svg", 90, 70);
  ASSERT_NE(sprite, nullptr);
  struct QuadCase {
    const char* what;
    eng::Quad quad;
  };
  eng::Quad blit;
  blit.image = sprite.get();
  blit.srcW = 90, blit.srcH = 70;
  blit.origin = {40, 30};
  eng::Quad tinted = blit;
  tinted.tint = {0.5f, 1, 0.2f, 0.6f};
  eng::Quad fill;
  fill.srcW = 100, fill.srcH = 50;
  fill.origin = {20.4f, 61.7f};
  fill.tint = {0, 0.4f, 1, 0.7f};
  eng::Quad turned = blit;
  turned.origin = {90, 20};
  turned.du = {0.81f, 0.59f};
  turned.dv = {-0.59f, 1.2f};
  const QuadCase cases[] = {{"blit", blit}, {"tinted", tinted}, {"fill", fill}, {"turned", turned}};
  const eng::PixelRect clip{57, 41, 103, 88};
  for (const QuadCase& c : cases) {
    SCOPED_TRACE(c.what);
    eng::SoftwareRenderer whole(160, 160), clipped(160, 160);
    whole.Clear({0.1f, 0.2f, 0.3f, 1});
    clipped.Clear({0.1f, 0.2f, 0.3f, 1});
    const std::uint32_t background = clipped.Pixel(0, 0);
    whole.Draw(c.quad);
    clipped.SetClip(&clip);
    clipped.Draw(c.quad);
    int inside = 0, changedInside = 0;
    for (int y = 0; y < 160; ++y)
      for (int x = 0; x < 160; ++x) {
        const bool in = x >= clip.x0 && x < clip.x1 && y >= clip.y0 && y < clip.y1;
        if (in) {
          ++inside;
          changedInside += clipped.Pixel(x, y) != background;
          ASSERT_EQ(clipped.Pixel(x, y), whole.Pixel(x, y)) << x << "," << y;
        } else {
          ASSERT_EQ(clipped.Pixel(x, y), background) << "drawn outside the clip at " << x << "," << y;
        }
      }
    EXPECT_GT(changedInside, inside / 4) << "the case does not draw inside the clip";
  }
}

// On the virtual clock: Lark's title, and then its first room, once their
// fades have ended, draw nothing for ten seconds; a tap that changes the
// picture draws it, and then nothing again.
TEST(FrameChanges, LarkLeftAloneIsNotDrawnAgain) {
  eng::Log::SetQuiet(true);
  eng::TestDriver d(eng::SourceRoot() / "assets");
  eng::Engine& e = d.GetEngine();
  d.Load("scenes/lark.yaml");
  eng::FrameDrawer drawer(e.AssetRoot());
  drawer.EnableCrossFades(true);
  eng::SoftwareRenderer target(720, 1280);
  // Steps (one frame each) and how many of them had to be drawn.
  auto run = [&](int steps) {
    int drawn = 0;
    for (int i = 0; i < steps; ++i) {
      e.Step();
      drawn += !drawer.Draw(target, e).Empty();
    }
    return drawn;
  };
  EXPECT_FALSE(drawer.Draw(target, e).Empty()) << "the first frame";
  EXPECT_GT(run(60), 0) << "the title fades in";
  EXPECT_EQ(run(600), 0) << "the title left alone";

  e.GetInput().PostTap(eng::ElementCentre(*d.Find("/TitleView/Title/StartButton")));
  EXPECT_GT(run(120), 0) << "Start shows the game";
  EXPECT_EQ(run(600), 0) << "the first room left alone";

  eng::Node* coat = d.Find("/GameView/Game/GamePanel/Rooms/Room_01/Zoom_Coat");
  ASSERT_NE(coat, nullptr);
  e.GetInput().PostTap(eng::ElementCentre(*coat));
  EXPECT_GT(run(60), 0) << "the coat's close-up";
  EXPECT_EQ(run(600), 0) << "the close-up left alone";
}

}  // namespace
