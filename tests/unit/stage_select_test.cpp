// The production stage select: the stages that exist are open, the others
// locked, and a card whose stage is missing from the build never fades the
// player into a failed load.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/test_driver.h"
#include "engine/ui.h"
#include "game/core/save_store_manager.h"
#include "game/ui/app_flow.h"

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

  // Even a missing stage's card made tappable must leave the scene as it is.
  d.Get<eng::Button>("/StageSelect/Stage02")->interactable = true;
  ASSERT_EQ(d.Tap("/StageSelect/Stage02"), "");
  d.Advance(2.0f);
  EXPECT_FALSE(d.GetEngine().QuitRequested());
  EXPECT_NE(d.Find("/StageSelect"), nullptr);
  const auto& lines = eng::Log::Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("no scene at build index 3") != std::string::npos; }));

  // Lark's card opens its stage.
  ASSERT_EQ(d.Tap("/StageSelect/Stage01"), "");
  d.Advance(2.0f);
  EXPECT_EQ(d.GetEngine().Scenes().ActiveBuildIndex(), 2);
}

// On a fresh data directory no card is marked; once Lark's clear is in
// "Collection", its card is and the others are not.
TEST(StageSelect, ClearedMarkIsOffOnAFreshDataDirectoryAndOnAfterTheClear) {
  eng::Log::SetQuiet(true);
  eng::TestDriver d(eng::SourceRoot() / "assets");
  auto marks = [&] {
    std::vector<bool> on;
    for (int i = 1; i <= 10; ++i) {
      const std::string card = fmt::format("/StageSelect/Stage{:02d}", i);
      auto* button = d.Get<game::StageSelectButton>(card);
      auto* mark = d.Get<eng::Image>(card + "/Mark");
      EXPECT_TRUE(button && mark) << card;
      if (!button || !mark) return on;
      const bool shownOn = mark->sprite.path == button->checkOnSprite.path;
      EXPECT_TRUE(shownOn || mark->sprite.path == button->checkOffSprite.path) << card << " shows neither mark";
      on.push_back(shownOn);
    }
    return on;
  };
  d.Load("scenes/stage_select.yaml");
  d.Frames(1);
  EXPECT_EQ(marks(), std::vector<bool>(10, false));
  game::SaveStoreManager::Save("Lark", true, game::COLLECTION_FILE);
  d.Load("scenes/stage_select.yaml");
  d.Frames(1);
  std::vector<bool> want(10, false);
  want[0] = true;
  EXPECT_EQ(marks(), want);
}

}  // namespace
