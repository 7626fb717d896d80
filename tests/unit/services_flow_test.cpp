// The app flow on the flow fixture: loading, consent, stage select, title.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ad_network.h"
#include "engine/consent.h"
#include "engine/engine.h"
#include "engine/executor.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/settings.h"
#include "engine/test_driver.h"
#include "engine/ui.h"
#include "engine/save_store.h"
#include "game/core/data_manager.h"
#include "game/core/original_manager.h"
#include "game/core/save_store_manager.h"
#include "game/ui/game_manager.h"
#include "game/services/ads_manager.h"
#include "game/ui/app_flow.h"
#include "game/ui/hint_dialog.h"
#include "game/ui/screen_fader.h"

namespace {

class FlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetQuiet(true);
    driver = std::make_unique<eng::TestDriver>(eng::SourceRoot() / "tests/fixtures/flow");
  }
  std::string active() { return driver->GetEngine().Scenes().Active()->File(); }
  std::unique_ptr<eng::TestDriver> driver;
};

TEST_F(FlowTest, LoadingSceneGoesOnToStageSelect) {
  driver->Load("0");
  driver->Advance(1.0f);
  EXPECT_EQ(active(), "scenes/stage_select.yaml");
}

// The hint page after a watched video: an answer shows its button and moves
// the close button aside; one id, or a second id whose text is empty, shows
// no answer button and centres the close button.
TEST_F(FlowTest, HintPageCloseButtonMovesAsideOnlyBesideAnAnswer) {
  driver->Load("2");
  driver->Advance(0.7f);
  ASSERT_EQ(driver->Tap("/TitleView/Title/StartButton"), "");
  auto* original = driver->Get<game::FixedHintOriginalManager>("/Stage");
  auto* dialog = driver->Get<game::HintDialog>("/GameView/Game/Dialogs/HintDialog");
  ASSERT_TRUE(original && dialog);
  const std::string page = "/GameView/Game/Dialogs/HintDialog/Panel/HintPage";
  struct Row {
    std::vector<int> ids;
    bool answer;
  };
  for (const Row& row : {Row{{101, 102}, true}, Row{{103}, false}, Row{{101, 9999}, false}}) {
    SCOPED_TRACE(row.ids.size() == 1 ? "one id" : row.answer ? "hint and answer" : "answer text empty");
    original->hintIds = row.ids;
    game::GameManager::Instance().ShowHintDialog();
    dialog->ShowHint();
    EXPECT_EQ(driver->Find(page + "/AnswerButton")->ActiveInHierarchy(), row.answer);
    EXPECT_EQ(driver->Find(page + "/CloseButton")->position.x, row.answer ? 180.0f : 0.0f);
    game::GameManager::Instance().HideHintDialog();
  }
}

// A fade's callback runs while the cover still catches every tap, so a load
// it starts begins with input blocked; the cover lets taps through after.
TEST_F(FlowTest, FadeCallbackRunsBeforeInputIsFreed) {
  driver->Load("1");
  driver->Advance(1.0f);
  auto* cover = driver->Get<eng::Image>("/ScreenFader");
  ASSERT_NE(cover, nullptr);
  bool blockedInCallback = false;
  game::ScreenFader::Instance().FadeOut([&] { blockedInCallback = cover->raycastTarget; });
  EXPECT_TRUE(cover->raycastTarget);
  driver->Advance(0.6f);
  EXPECT_TRUE(blockedInCallback);
  EXPECT_FALSE(cover->raycastTarget);
}

// Without a fader the stage button and the language button act within the
// tap (the load is carried out at the end of its frame).
TEST_F(FlowTest, WithoutAFaderStageAndLanguageButtonsActInTheSameTap) {
  auto dropFader = [&] {
    if (eng::Node* f = driver->Find("/ScreenFader")) eng::Engine::Get().Destroy(f);
    driver->Frames(1);
    ASSERT_FALSE(game::ScreenFader::Exists());
  };
  driver->Load("1");
  dropFader();
  ASSERT_EQ(driver->Tap("/StageSelect/Stage01"), "");
  ASSERT_EQ(active(), "scenes/flowstage.yaml");
  dropFader();  // the stage brought its own
  eng::Handle<eng::Node> title(driver->Find("/TitleView"));
  driver->Find("/TitleView/LanguageDialog")->SetActive(true);
  ASSERT_EQ(driver->Tap("/TitleView/LanguageDialog/Panel/EnglishButton"), "");
  EXPECT_FALSE(title) << "the scene was not loaded again within the tap";
  EXPECT_EQ(active(), "scenes/flowstage.yaml");
}

// A stage button without a title text (nor a key of its own) has no key for
// its mark: the mark stays as the scene drew it, and the button still opens
// its stage.
TEST_F(FlowTest, StageButtonWithoutTitleTextKeepsItsMarkAndOpensItsScene) {
  driver->Load("1");
  auto* button = driver->Get<game::StageSelectButton>("/StageSelect/Stage01");
  auto* mark = driver->Get<eng::Image>("/StageSelect/Stage01/Mark");
  ASSERT_TRUE(button && mark);
  // No title, and a mark drawn on although nothing was cleared: the start
  // hook leaves it.
  button->titleText.Reset();
  button->titleKey.clear();
  mark->sprite = button->checkOnSprite;
  button->OnStart();
  EXPECT_EQ(mark->sprite.path, button->checkOnSprite.path);
  driver->Advance(1.0f);
  ASSERT_EQ(driver->Tap("/StageSelect/Stage01"), "");
  driver->Advance(1.0f);
  EXPECT_EQ(active(), "scenes/flowstage.yaml");
}

// The first fader and ads manager survive every later load; the copy the
// next scene brings along removes itself.
TEST_F(FlowTest, CrossSceneManagersSurviveAndTheNextScenesCopyIsRemoved) {
  driver->Load("0");
  driver->Advance(1.0f);  // on to the stage select, which brings a fader
  game::ScreenFader* fader = &game::ScreenFader::Instance();
  game::AdsManager* ads = &game::AdsManager::Instance();
  auto roots = [&](const std::string& name) {
    int n = 0;
    for (eng::Node* r : driver->GetEngine().RootsInDrawOrder()) n += r->IsAlive() && r->Name() == name;
    return n;
  };
  for (const char* next : {"2", "0"}) {  // a stage with a fader, the loading scene with an ads manager
    SCOPED_TRACE(next);
    driver->Load(next);
    driver->Frames(2);  // the loading scene goes on to the stage select within the first
    EXPECT_EQ(&game::ScreenFader::Instance(), fader);
    EXPECT_EQ(&game::AdsManager::Instance(), ads);
    EXPECT_EQ(roots("ScreenFader"), 1);
    EXPECT_EQ(roots("AdsManager"), 1);
  }
}

// Two stages keep their progress in two files and their clears in one.
TEST_F(FlowTest, TwoStagesKeepTwoSaveFilesAndShareOneCollection) {
  auto stage = [&](const char* index, const char* title) {
    driver->Load(index);
    EXPECT_FALSE(game::DataManager::Instance().GotItem(game::Item(1))) << title << " sees the other's progress";
    game::DataManager::Instance().SaveItemStatus(game::Item(1), game::ItemStatus::Used);
    game::SaveStoreManager::Save(title, true, game::COLLECTION_FILE);
  };
  stage("2", "Flow Stage");
  stage("3", "Flow Stage Two");
  eng::SaveStore disk(driver->DataDir());
  for (const char* file : {"flowstage", "flowstage_two"})
    EXPECT_EQ(disk.GetInts(file, "item_status", {}).at(0), 2) << file;
  EXPECT_TRUE(disk.GetBool("Collection", "Flow Stage", false));
  EXPECT_TRUE(disk.GetBool("Collection", "Flow Stage Two", false));
}

}  // namespace
