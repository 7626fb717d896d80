// The production stage select: the stages that exist are open, the others
// locked, and a card whose stage is missing from the build never fades the
// player into a failed load.
#include <gtest/gtest.h>

#include <algorithm>

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/test_driver.h"
#include "engine/ui.h"

namespace {

TEST(StageSelect, CardsOfBuiltStagesOpenAndMissingOnesStayPut) {
  eng::Log::SetQuiet(true);
  eng::TestDriver d(eng::SourceRoot() / "assets");
  d.Load("scenes/stage_select.yaml");
  d.Advance(1.0f);  // the fade-in
  const int built = static_cast<int>(d.GetEngine().Scenes().BuildList().size());
  for (int i = 1; i <= 10; ++i) {
    const std::string card = fmt::format("/StageSelect/Stage{:02d}", i);
    auto* button = d.Get<eng::Button>(card);
    ASSERT_NE(button, nullptr) << card;
    const bool exists = i + 1 < built;  // stage i is at build index i + 1
    EXPECT_EQ(button->interactable, exists) << card;
  }

  // Even a missing stage's card made tappable must leave the scene as it is:
  // the first card after the built stages.
  const std::string missing = fmt::format("/StageSelect/Stage{:02d}", built - 1);
  d.Get<eng::Button>(missing)->interactable = true;
  ASSERT_EQ(d.Tap(missing), "");
  d.Advance(2.0f);
  EXPECT_FALSE(d.GetEngine().QuitRequested());
  EXPECT_NE(d.Find("/StageSelect"), nullptr);
  const auto& lines = eng::Log::Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [&](const std::string& l) {
                            return l.find(fmt::format("no scene at build index {}", built)) != std::string::npos;
                          }));

  // Lark's card opens its stage.
  ASSERT_EQ(d.Tap("/StageSelect/Stage01"), "");
  d.Advance(2.0f);
  EXPECT_EQ(d.GetEngine().Scenes().ActiveBuildIndex(), 2);
}

}  // namespace
