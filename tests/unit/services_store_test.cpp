// Donations, analytics and the consent button of the options dialog, on
// the simulated store, analytics service and consent dialog.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/ad_network.h"
#include "engine/analytics.h"
#include "engine/consent.h"
#include "engine/engine.h"
#include "engine/executor.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/store.h"
#include "engine/test_driver.h"
#include "game/ui/game_manager.h"
#include "game/core/data_manager.h"
#include "engine/ui.h"
#include "engine/platform.h"
#include "engine/sound.h"
#include "game/services/ads_manager.h"
#include "game/services/purchaser.h"

namespace {

using game::Purchaser;

// Drives the donate dialog, the analytics start and the options and review dialogs through a
// TestDriver on the flow fixture, and judges them by exact log lines, node state and the services'
// own counters. Each test starts with a new driver and a cleared log. Values put in with set steer
// the simulated services, so they have to be in place before the scene load or purchase they
// decide. Frames or Advance then give the answers time to arrive before they are checked.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetQuiet(true);
    eng::Log::Clear();
    driver = std::make_unique<eng::TestDriver>(eng::SourceRoot() / "tests/fixtures/flow");
  }
  void TearDown() override { driver.reset(); }
  void set(const std::string& k, const std::string& v) { driver->GetEngine().GetSettings().Set(k, v); }
  // Compares whole lines over everything logged since the last Clear, so it tells that a line was
  // written, not when or how often.
  bool logged(const std::string& line) {
    for (auto& l : eng::Log::Lines())
      if (l == line) return true;
    return false;
  }
  // The stage select carries the donate dialog and its Purchaser.
  Purchaser* openDonate() {
    // The store's answer arrives within this helper, so a test that wants the store unavailable
    // sets that before calling it.
    driver->Load("1");
    driver->Find("/StageSelect/DonateDialog")->SetActive(true);
    driver->Frames(2);  // start hook, then the store's answer
    return driver->Get<Purchaser>("/StageSelect/DonateDialog");
  }
  std::unique_ptr<eng::TestDriver> driver;
};

TEST_F(StoreTest, BuyingBeforeTheStoreAnswersDoesNothing) {
  set("store.available", "false");
  Purchaser* p = openDonate();
  EXPECT_TRUE(logged("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"));
  p->BuyDonate1();
  EXPECT_TRUE(logged("BuyProductID FAIL. Not initialized."));
  // The refusal has to come before the store is asked: no purchase dialog may be up.
  EXPECT_FALSE(eng::store::StoreService::Get().DialogShowing());
}

TEST_F(StoreTest, PricesAndARepeatablePurchaseThatClosesTheDialog) {
  Purchaser* p = openDonate();
  EXPECT_TRUE(logged("OnInitialized: PASS"));
  EXPECT_EQ(driver->Get<eng::Text>("/StageSelect/DonateDialog/Panel/Donate2/Label")->text, "$2.99");
  // The same product is bought twice; the consumed count of 2 after the loop shows that both
  // purchases were completed.
  for (int round = 0; round < 2; ++round) {
    // A successful purchase closes the dialog, as the end of the round checks, so the second round
    // has to open it again.
    driver->Find("/StageSelect/DonateDialog")->SetActive(true);
    p->BuyDonate2();
    EXPECT_TRUE(logged("Purchasing product asychronously: '" + Purchaser::kProductIDDonate2 + "'"));
    ASSERT_TRUE(eng::store::StoreService::Get().DialogShowing());
    eng::store::StoreService::Get().Confirm();
    driver->Frames(1);
    EXPECT_TRUE(logged("ProcessPurchase: PASS. Product: '" + Purchaser::kProductIDDonate2 + "'"));
    EXPECT_FALSE(driver->Find("/StageSelect/DonateDialog")->ActiveSelf());
  }
  EXPECT_EQ(eng::store::StoreService::Get().Consumed(), 2);
}

TEST_F(StoreTest, CancelAndFailureLeaveTheDialogOpen) {
  Purchaser* p = openDonate();
  p->BuyDonate1();
  eng::store::StoreService::Get().Cancel();
  driver->Frames(1);
  EXPECT_TRUE(logged("OnPurchaseFailed: FAIL. Product: '" + Purchaser::kProductIDDonate1 +
                     "', PurchaseFailureReason: UserCancelled"));
  set("store.answer", "fail");
  // With the answer preset to fail, the purchase is decided without a call to Confirm or Cancel;
  // one frame is enough.
  p->BuyDonate3();
  driver->Frames(1);
  EXPECT_TRUE(logged("OnPurchaseFailed: FAIL. Product: '" + Purchaser::kProductIDDonate3 +
                     "', PurchaseFailureReason: PaymentDeclined"));
  EXPECT_TRUE(driver->Find("/StageSelect/DonateDialog")->ActiveSelf());
}

TEST_F(StoreTest, AnUnknownProductIsLoggedAndStillCompleted) {
  Purchaser* p = openDonate();
  set("store.answer", "success");
  set("store.unknown_product", "com.other.app.coins");
  // The store now reports another id than the one bought. The purchaser does not recognize it and
  // leaves the dialog open, yet the purchase is still consumed and none stays pending.
  p->BuyDonate1();
  driver->Frames(1);
  EXPECT_TRUE(logged("ProcessPurchase: FAIL. Unrecognized product: 'com.other.app.coins'"));
  EXPECT_TRUE(driver->Find("/StageSelect/DonateDialog")->ActiveSelf());
  EXPECT_EQ(eng::store::StoreService::Get().Consumed(), 1);
  EXPECT_EQ(eng::store::StoreService::Get().PendingCount(), 0);
}

TEST_F(StoreTest, RestoreOnTheDesktopTakesTheAndroidAnswer) {
  Purchaser* p = openDonate();
  // The refusal is logged within the call, so no frame has to run before the check.
  p->RestorePurchases();
  EXPECT_TRUE(logged("RestorePurchases FAIL. Not supported on this platform. Current = Desktop"));
}

TEST_F(StoreTest, ALaterPurchaserOnlyFillsItsPrices) {
  openDonate();
  driver->Load("1");  // the scene again: the connection stays
  driver->Find("/StageSelect/DonateDialog")->SetActive(true);
  // One frame is enough here, against two in openDonate: the store is already connected, so the
  // start hook need not wait for its answer.
  driver->Frames(1);
  EXPECT_EQ(driver->Get<eng::Text>("/StageSelect/DonateDialog/Panel/Donate1/Label")->text, "$0.99");
  // Counted rather than looked up with logged, which could not tell one initialization from two.
  int inits = 0;
  for (auto& l : eng::Log::Lines()) inits += l == "OnInitialized: PASS";
  EXPECT_EQ(inits, 1);
}

TEST_F(StoreTest, AnalyticsAppOpenGoesToTheEventFile) {
  driver->Load("0");
  // The event is written in the background; reading before that work is done could find the file
  // missing or incomplete.
  driver->GetEngine().Background().WaitIdle();
  std::ifstream in(eng::analytics::Analytics::EventFile());
  std::stringstream ss;
  ss << in.rdbuf();
  // Compares the whole file, so a second event would fail the test as well.
  EXPECT_EQ(ss.str(), "app_open\n");
}

TEST_F(StoreTest, AnalyticsDependencyFailureIsAnErrorLine) {
  set("analytics.status", "UnavailableMissing");
  driver->Load("0");
  driver->GetEngine().Background().WaitIdle();
  driver->Frames(1);  // the line comes through the main thread
  EXPECT_TRUE(logged("Could not resolve all analytics dependencies: UnavailableMissing"));
  EXPECT_EQ(eng::Log::ErrorCount(), 1u);
}

TEST_F(StoreTest, OptionsConsentButtonFollowsTheRegulationAndRequestsAgain) {
  using eng::ads::AdKind;
  using eng::ads::AdNetwork;
  for (bool applies : {false, true}) {
    SCOPED_TRACE(applies);
    // SetUp alone would build the new driver before its assignment destroyed the old one. TearDown
    // first keeps two drivers from existing at once.
    TearDown();
    SetUp();
    set("consent.applies", applies ? "true" : "false");
    driver->Load("0");
    if (applies) eng::consent::ConsentDialog::Close();
    driver->Advance(1.5f);  // consent, ads, stage select
    driver->Load("2");
    driver->Find("/TitleView/OptionDialog")->SetActive(true);
    driver->Frames(1);
    eng::Node* button = driver->Find("/TitleView/OptionDialog/Panel/AdsSettingsButton");
    EXPECT_EQ(button->ActiveSelf(), applies);
    if (!applies) continue;
    // Taken just before the tap, since banners may have been requested on the way here; only the
    // increase of one counts.
    const int banners = AdNetwork::Get().RequestCount(AdKind::Banner);
    driver->Advance(0.5f);
    ASSERT_EQ(driver->Tap("/TitleView/OptionDialog/Panel/AdsSettingsButton"), "");
    EXPECT_TRUE(eng::consent::ConsentDialog::Showing());
    eng::consent::ConsentDialog::SetToggle("GDPR_CONSENT", false);
    eng::consent::ConsentDialog::Close();
    driver->Frames(1);
    EXPECT_EQ(eng::consent::ConsentInformation::GetState("GDPR_CONSENT"), eng::consent::ConsentState::No);
    EXPECT_EQ(AdNetwork::Get().RequestCount(AdKind::Banner), banners + 1);
    // back is the latest request of whatever kind, so this check relies on nothing being requested
    // after the new banner.
    EXPECT_EQ(AdNetwork::Get().Requests().back().extras.at("npa"), "1");
  }
}

// The sound switch of the options dialog: it flips, shows its picture,
// mutes, and is kept per stage.
TEST_F(StoreTest, SoundSwitchFlipsShowsItsPictureMutesAndIsKeptPerStage) {
  const std::string sound = "/TitleView/OptionDialog/Panel/SoundButton";
  auto openOptions = [&](const char* stage) {
    driver->Load(stage);
    driver->Advance(0.7f);
    driver->Find("/TitleView/OptionDialog")->SetActive(true);
    driver->Frames(1);  // the switch's start hook applies the stage's setting
  };
  // Picture and mute state are checked together, so a switch that changes only one of them fails.
  auto shows = [&](const char* picture, bool muted) {
    EXPECT_EQ(driver->Get<eng::Image>(sound)->sprite.path, picture);
    EXPECT_EQ(driver->GetEngine().Sound().Muted(), muted);
  };
  openOptions("2");
  shows("ui/icon_sound_on", false);
  ASSERT_EQ(driver->Tap(sound), "");
  shows("ui/icon_sound_off", true);
  // True stands for muted: it is read right after the tap that switched the sound off.
  EXPECT_TRUE(game::DataManager::Instance().LoadSoundSetting());
  openOptions("3");  // another stage keeps its own setting
  shows("ui/icon_sound_on", false);
  // Stage 2 was left muted and stage 3 was not, so the muted state found here must come from what
  // was kept for stage 2.
  openOptions("2");
  shows("ui/icon_sound_off", true);
  ASSERT_EQ(driver->Tap(sound), "");
  shows("ui/icon_sound_on", false);
}

// Review: yes opens the app's store page and keeps the prompt, no closes it;
// the other-apps button opens the maker's page by default.
TEST_F(StoreTest, ReviewPromptAndOtherAppsLink) {
  driver->Load("2");
  driver->Advance(0.7f);
  // Tap gives an empty string when the tap went through; any other text ends the test and is shown
  // in the failure.
  ASSERT_EQ(driver->Tap("/TitleView/Title/OtherAppsButton"), "");
  EXPECT_EQ(driver->GetEngine().GetPlatform().LastOpenedURL(),
            "http://play.google.com/store/apps/dev?id=7130452816640393847");
  ASSERT_EQ(driver->Tap("/TitleView/Title/StartButton"), "");
  game::GameManager::Instance().ShowReviewDialog();
  const std::string review = "/GameView/Game/Dialogs/ReviewDialog";
  ASSERT_EQ(driver->Tap(review + "/Panel/YesButton"), "");
  EXPECT_EQ(driver->GetEngine().GetPlatform().LastOpenedURL(),
            "market://details?id=" + driver->GetEngine().GetPlatform().AppId());
  EXPECT_TRUE(driver->Find(review)->ActiveInHierarchy());
  // Yes left the prompt open, so No can be tapped on the same one without showing it again.
  ASSERT_EQ(driver->Tap(review + "/Panel/NoButton"), "");
  EXPECT_FALSE(driver->Find(review)->ActiveInHierarchy());
}

}  // namespace
