// The hit test as taps see it: one table of where a tap lands and why it
// does or does not click, then the press-and-release rule of a click.
#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/test_driver.h"
#include "engine/ui.h"

namespace {

using eng::Vec2;

struct HitCase {
  const char* name;
  const char* at;       // node path whose centre is tapped, or "outside"
  bool fader;           // the full-screen cover of another root is shown
  const char* button;   // path of the button that is clicked, or ""
  const char* why;      // part of the reason when nothing is clicked
  const char* edge = "";  // "right" or "bottom": the tap is on that edge, not the centre
};

const HitCase kHitCases[] = {
    {"plain button under a decal that lets taps through", "/Hits/Plain", false, "/Hits/Plain", ""},
    {"hidden button", "/Hits/Hidden", false, "", "no tap target there"},
    {"non-interactable button", "/Hits/Locked", false, "", "/Hits/Locked is not interactable"},
    {"covered by a later sibling", "/Hits/Covered", false, "", "/Hits/Cover, which is not a button"},
    {"inside a non-interactable panel group", "/Hits/Frozen/Inside", false, "",
     "inside the non-interactable panel group /Hits/Frozen"},
    {"inside a group that does not block taps", "/Hits/Ghost/Under", false, "", "no tap target there"},
    {"child image clicks its parent's button", "/Hits/Parent/Icon", false, "/Hits/Parent", ""},
    {"outside every target", "outside", false, "", "no tap target there"},
    {"under a transparent blocking cover", "/Hits/Plain", true, "", "/Fader/Cover, which is not a button"},
    {"cover blocks every place", "/Hits/Parent/Icon", true, "", "/Fader/Cover"},
    {"disabled image over a button", "/Hits/UnderOffImage", false, "/Hits/UnderOffImage", ""},
    {"disabled text over a button", "/Hits/UnderOffText", false, "/Hits/UnderOffText", ""},
    {"right edge of a button", "/Hits/Plain", false, "/Hits/Plain", "", "right"},
    {"bottom edge of a button", "/Hits/Plain", false, "/Hits/Plain", "", "bottom"},
};

std::ostream& operator<<(std::ostream& os, const HitCase& c) { return os << c.name; }

class HitTestTable : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTestTable, TapLandsWhereExpected) {
  const HitCase& c = GetParam();
  eng::TestDriver d(eng::SourceRoot() / "tests/fixtures/render");
  d.Load("scenes/hits.yaml");
  d.Find("/Fader")->SetActive(c.fader);
  Vec2 p{300, -600};
  if (std::string(c.at) != "outside") {
    eng::Node* n = d.Find(c.at);
    ASSERT_NE(n, nullptr) << c.at;
    p = eng::ElementCentre(*n);
    if (std::string(c.edge) == "right") p.x += n->size.x / 2;
    if (std::string(c.edge) == "bottom") p.y -= n->size.y / 2;
  }
  eng::HitResult r = eng::HitTest(p);
  if (*c.button) {
    ASSERT_NE(r.button, nullptr) << r.whyNot;
    EXPECT_EQ(r.button->GetNode().Path(), c.button);
  } else {
    EXPECT_EQ(r.button, nullptr) << "clicked " << r.button->GetNode().Path();
    EXPECT_NE(r.whyNot.find(c.why), std::string::npos) << r.whyNot;
  }
  // The many-buttons form must decide exactly as the single hit test.
  const auto targets = eng::CollectTapTargets();
  eng::HitResult again = eng::HitTestIn(targets, p);
  EXPECT_EQ(again.target, r.target);
  EXPECT_EQ(again.button, r.button);
  EXPECT_EQ(again.whyNot, r.whyNot);
  if (eng::Node* n = std::string(c.at) != "outside" ? d.Find(c.at) : nullptr; n && n->GetComponent<eng::Button>()) {
    EXPECT_EQ(eng::IsClickable(*n, targets), eng::WhyNotClickable(*n).empty()) << c.at;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, HitTestTable, ::testing::ValuesIn(kHitCases),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

TEST(HitTest, WhyNotClickableNamesTheCause) {
  eng::TestDriver d(eng::SourceRoot() / "tests/fixtures/render");
  d.Load("scenes/hits.yaml");
  EXPECT_EQ(d.Tap("/Hits/Plain"), "");
  EXPECT_NE(d.Tap("/Hits/Hidden").find("is hidden"), std::string::npos);
  EXPECT_NE(d.Tap("/Hits/Covered").find("is covered by /Hits/Cover"), std::string::npos);
  EXPECT_NE(d.Tap("/Hits/Locked").find("not interactable"), std::string::npos);
}

// A click is a press and a release on the same button; the pressed state
// shows in between.
TEST(HitTest, ClickNeedsPressAndReleaseOnTheSameButton) {
  eng::TestDriver d(eng::SourceRoot() / "tests/fixtures/render");
  d.Load("scenes/hits.yaml");
  auto* plain = d.Get<eng::Button>("/Hits/Plain");
  int clicks = 0;
  plain->listeners.push_back([&] { ++clicks; });
  eng::Input& in = d.GetEngine().GetInput();
  const Vec2 on = eng::ElementCentre(*d.Find("/Hits/Plain"));
  const Vec2 off = eng::ElementCentre(*d.Find("/Hits/Parent"));

  in.Post({eng::PointerEvent::Kind::Down, on});
  d.Frames(1);
  EXPECT_TRUE(plain->pressed);
  in.Post({eng::PointerEvent::Kind::Up, on});
  d.Frames(1);
  EXPECT_FALSE(plain->pressed);
  EXPECT_EQ(clicks, 1);

  in.Post({eng::PointerEvent::Kind::Down, on});
  in.Post({eng::PointerEvent::Kind::Move, off});
  d.Frames(1);
  EXPECT_FALSE(plain->pressed);  // dragged off: not shown pressed
  in.Post({eng::PointerEvent::Kind::Up, off});
  d.Frames(1);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
