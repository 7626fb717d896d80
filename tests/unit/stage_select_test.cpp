// The production stage select: its cards come from the build list, a locked
// card says "coming soon" instead of fading into a failed load, and in every
// shipped language each stage's card finds the cleared mark its stage writes.
#include <gtest/gtest.h>

#include <vector>

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/test_driver.h"
#include "engine/ui.h"
#include "game/core/original_manager.h"
#include "game/core/save_store_manager.h"
#include "game/ui/app_flow.h"
#include "game/ui/stage_list.h"
#include "game/ui/text_manager.h"
#include "game/ui/timed_note.h"
#include "shipped_content.h"

namespace {

constexpr int kCards = 10;

std::string card(int i) { return fmt::format("/StageSelect/Stage{:02d}", i + 1); }

void chooseLanguage(const std::string& language) {
  game::SaveStoreManager::Save(game::EscapeTextManager::SAVE_KEY_LANGUAGE, language,
                               game::EscapeTextManager::SAVE_KEY_LANGUAGE);
}

TEST(StageSelect, BuiltStagesOpenAndLockedCardsSayComingSoon) {
  eng::Log::SetQuiet(true);
  eng::TestDriver d(eng::SourceRoot() / "assets");
  d.Load("scenes/stage_select.yaml");
  d.Advance(1.0f);  // the fade-in
  const auto stages = game::FindStages();
  ASSERT_FALSE(stages.empty());
  for (int i = 0; i < kCards; ++i) {
    auto* button = d.Get<game::StageSelectButton>(card(i));
    ASSERT_NE(button, nullptr) << card(i);
    const bool open = i < static_cast<int>(stages.size());
    EXPECT_EQ(button->sceneIndex, open ? stages[i].buildIndex : -1) << card(i);
    EXPECT_EQ(d.Find(card(i) + "/Mark")->ActiveSelf(), open) << card(i);
    EXPECT_EQ(d.Get<eng::Image>(card(i))->sprite.path, open ? "ui/stage_button" : "ui/stage_button_locked");
    if (!open) {
      EXPECT_EQ(d.Get<eng::Text>(card(i) + "/Label")->text, game::TextManager::Get(38)) << card(i);
    }
  }
  EXPECT_EQ(d.Get<eng::Image>(card(0) + "/Picture")->sprite.path, "lark/card");

  // A locked card: the note comes up, nothing loads, and it goes again.
  const int locked = static_cast<int>(stages.size());
  ASSERT_LT(locked, kCards);
  EXPECT_FALSE(d.Find("/StageSelect/ComingSoon")->ActiveSelf());
  ASSERT_EQ(d.Tap(card(locked)), "");
  EXPECT_TRUE(d.Find("/StageSelect/ComingSoon")->ActiveInHierarchy());
  EXPECT_FALSE(d.Get<eng::Text>("/StageSelect/ComingSoon/Text")->text.empty());
  d.Advance(2.5f);
  EXPECT_FALSE(d.GetEngine().QuitRequested());
  EXPECT_EQ(d.GetEngine().Scenes().ActiveBuildIndex(), 1);
  EXPECT_FALSE(d.Find("/StageSelect/ComingSoon")->ActiveSelf());

  // The first stage's card opens its stage.
  ASSERT_EQ(d.Tap(card(0)), "");
  d.Advance(2.0f);
  EXPECT_EQ(d.GetEngine().Scenes().ActiveBuildIndex(), stages[0].buildIndex);
}

// The key is what the stage writes when cleared: its GameTitle as the loaded
// stage has it, whatever name the card shows in whatever language.
TEST(StageSelect, EveryCardKeyIsItsStagesGameTitleInEveryLanguage) {
  eng::Log::SetQuiet(true);
  const auto languages = shipped::Languages();
  ASSERT_GE(languages.size(), 2u);
  for (const std::string& language : languages) {
    eng::TestDriver d(eng::SourceRoot() / "assets");
    chooseLanguage(language);
    d.Load("scenes/stage_select.yaml");
    const auto stages = game::FindStages();
    std::vector<std::string> titles;
    for (const auto& stage : stages) {
      d.Load(stage.scene);
      const game::OriginalManager* settings = game::OriginalManager::Find();
      ASSERT_NE(settings, nullptr) << stage.scene;
      titles.push_back(settings->GameTitle());
      // The stage writes its clear under this key.
      game::SaveStoreManager::Save(settings->GameTitle(), true, game::COLLECTION_FILE);
    }
    d.Load("scenes/stage_select.yaml");
    d.Frames(1);
    for (std::size_t i = 0; i < stages.size(); ++i) {
      auto* button = d.Get<game::StageSelectButton>(card(static_cast<int>(i)));
      ASSERT_NE(button, nullptr);
      EXPECT_EQ(button->Key(), titles[i]) << language << " " << stages[i].scene;
      EXPECT_EQ(button->sceneIndex, d.GetEngine().Scenes().IndexOf(stages[i].scene));
      EXPECT_EQ(d.Get<eng::Image>(card(static_cast<int>(i)) + "/Mark")->sprite.path, "ui/cleared_stamp")
          << language << " " << stages[i].scene;
      EXPECT_FALSE(d.Get<eng::Text>(card(static_cast<int>(i)) + "/Label")->text.empty());
    }
  }
}

// On a fresh data directory no open card is marked; once the first stage's
// clear is in "Collection", its card is and the others are not.
TEST(StageSelect, ClearedMarkIsOffOnAFreshDataDirectoryAndOnAfterTheClear) {
  eng::Log::SetQuiet(true);
  eng::TestDriver d(eng::SourceRoot() / "assets");
  d.Load("scenes/stage_select.yaml");
  const int open = static_cast<int>(game::FindStages().size());
  ASSERT_GT(open, 0);
  auto marks = [&] {
    std::vector<bool> on;
    for (int i = 0; i < open; ++i) {
      auto* button = d.Get<game::StageSelectButton>(card(i));
      auto* mark = d.Get<eng::Image>(card(i) + "/Mark");
      EXPECT_TRUE(button && mark) << card(i);
      if (!button || !mark) return on;
      const bool shownOn = mark->sprite.path == button->checkOnSprite.path;
      EXPECT_TRUE(shownOn || mark->sprite.path == button->checkOffSprite.path) << card(i) << " shows neither mark";
      on.push_back(shownOn);
    }
    return on;
  };
  d.Frames(1);
  EXPECT_EQ(marks(), std::vector<bool>(open, false));
  game::SaveStoreManager::Save(d.Get<game::StageSelectButton>(card(0))->Key(), true, game::COLLECTION_FILE);
  d.Load("scenes/stage_select.yaml");
  d.Frames(1);
  std::vector<bool> want(open, false);
  want[0] = true;
  EXPECT_EQ(marks(), want);
}

}  // namespace
