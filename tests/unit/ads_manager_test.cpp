// The ads manager's callback rules, its requests and retry passes, on the
// simulated ad network.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ad_network.h"
#include "engine/consent.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/settings.h"
#include "engine/test_driver.h"
#include "game/services/ads_manager.h"
#include "game/services/options.h"

namespace {

using eng::ads::AdKind;
using eng::ads::AdNetwork;
using game::AdsManager;

// A subscriber that records what the ads manager reports and unsubscribes
// itself, as the game's callers do.
class Probe : public eng::Component {
 public:
  int interstitials = 0;
  std::vector<bool> rewards;
  // Adds one subscription per call, so calling it twice makes the handler run twice on one result.
  void waitInterstitial() { AdsManager::Instance().OnCompleteInterstitial.Add(this, &Probe::onInterstitial); }
  void waitReward() { AdsManager::Instance().OnCompleteReward.Add(this, &Probe::onReward); }
  void onInterstitial() {
    ++interstitials;
    // Removes one subscription while the event is still being raised, so one wait records one
    // result.
    AdsManager::Instance().OnCompleteInterstitial.Remove(this, &Probe::onInterstitial);
  }
  void onReward(bool r) {
    rewards.push_back(r);
    AdsManager::Instance().OnCompleteReward.Remove(this, &Probe::onReward);
  }
};

// A fresh engine on the flow fixture, with the ads manager and a Probe at hand. The members are
// public because the case lambdas reach them through an AdsTest reference.
class AdsTest : public ::testing::Test {
  public:
  void SetUp() override {
    eng::Log::SetQuiet(true);
    driver = std::make_unique<eng::TestDriver>(eng::SourceRoot() / "tests/fixtures/flow");
    driver->Load("scenes/stage_select.yaml");
    ads = &AdsManager::Instance();
    // Any text will do for the simulated network, but it must not be empty: an empty id is never
    // requested. The ids are set before InitializeAds sends the first requests.
    ads->androidBannerUnitId = "b";
    ads->androidInterstitialUnitId = "i";
    ads->androidRewardUnitId = "r";
    probe = driver->GetEngine().CreateNode("Probe")->AddComponent<Probe>();
  }
  // Also called by hand between cases. The raw pointers are cleared first, because what they point
  // to lives in the driver's engine.
  void TearDown() override {
    probe = nullptr;
    ads = nullptr;
    driver.reset();
  }
  void set(const std::string& k, const std::string& v) { driver->GetEngine().GetSettings().Set(k, v); }
  // Initialise and let every first load finish (default delays: 0.2 s, 1 s).
  void initAndLoad() {
    ads->InitializeAds();
    driver->Advance(1.5f);
  }
  std::unique_ptr<eng::TestDriver> driver;
  AdsManager* ads = nullptr;
  Probe* probe = nullptr;
};

// One scenario: run plays it, then the totals recorded by the probe are compared with the two
// expected values.
struct Case {
  const char* name;
  std::function<void(AdsTest&)> run;
  int interstitials;             // handler calls expected
  std::vector<bool> rewards;     // reward handler arguments expected
};

TEST_F(AdsTest, CallbackRules) {
  const std::vector<Case> cases = {
      {"no interstitial loaded: reported before the call returns",
       [](AdsTest& t) {
         // Nothing was initialised, so no ad is loaded; the wait must come first because the
         // answer arrives inside ShowInterstitial.
         t.probe->waitInterstitial();
         t.ads->ShowInterstitial();
         EXPECT_EQ(t.probe->interstitials, 1);
       },
       1, {}},
      {"loaded interstitial: reported at its opening, not at once",
       [](AdsTest& t) {
         t.initAndLoad();
         t.probe->waitInterstitial();
         t.ads->ShowInterstitial();
         EXPECT_EQ(t.probe->interstitials, 0);
         EXPECT_TRUE(AdNetwork::Get().InterstitialShowing());
         // The opening is reported during this frame; until then the count is 0 although the ad is
         // showing.
         t.driver->Frames(1);
       },
       1, {}},
      {"interstitial closed: the next one is requested at once, nobody is called",
       [](AdsTest& t) {
         t.initAndLoad();
         t.ads->ShowInterstitial();
         t.driver->Frames(1);
         const int before = AdNetwork::Get().RequestCount(AdKind::Interstitial);
         // Subscribed after the opening was reported, so a call made on closing would show up as a
         // count of 1.
         t.probe->waitInterstitial();
         AdNetwork::Get().CloseInterstitial();
         t.driver->Frames(1);
         EXPECT_EQ(AdNetwork::Get().RequestCount(AdKind::Interstitial), before + 1);
         // Nobody called the handler, so it could not remove itself.
         t.ads->OnCompleteInterstitial.Remove(t.probe, &Probe::onInterstitial);
       },
       0, {}},
      {"interstitial fails to load: the waiting caller is called",
       [](AdsTest& t) {
         t.set("ads.fail.interstitial", "true");
         // Waiting before the load starts, so the failure itself has to make the call; no show is
         // asked for.
         t.probe->waitInterstitial();
         t.initAndLoad();
         EXPECT_FALSE(t.ads->LoadInterstitialFlag());
       },
       1, {}},
      {"no rewarded video loaded: false before the call returns",
       [](AdsTest& t) {
         t.probe->waitReward();
         t.ads->ShowRewardBasedVideo();
         EXPECT_EQ(t.probe->rewards.size(), 1u);
       },
       0, {false}},
      {"rewarded video watched to the end: true",
       [](AdsTest& t) {
         t.initAndLoad();
         t.probe->waitReward();
         t.ads->ShowRewardBasedVideo();
         // 5.1 s is long enough to earn the reward; the 2 s of the next case are not.
         t.driver->Advance(5.1f);
         AdNetwork::Get().CloseRewarded();
         t.driver->Frames(1);
       },
       0, {true}},
      {"rewarded video closed early: nothing, the next one requested at once",
       [](AdsTest& t) {
         t.initAndLoad();
         t.probe->waitReward();
         t.ads->ShowRewardBasedVideo();
         t.driver->Advance(2.0f);
         const int before = AdNetwork::Get().RequestCount(AdKind::Rewarded);
         AdNetwork::Get().CloseRewarded();
         t.driver->Frames(1);
         EXPECT_EQ(AdNetwork::Get().RequestCount(AdKind::Rewarded), before + 1);
         EXPECT_EQ(t.ads->OnCompleteReward.Count(), 1u);  // still waiting
         t.ads->OnCompleteReward.Remove(t.probe, &Probe::onReward);
       },
       0, {}},
      {"rewarded video fails while the caller waits: false",
       [](AdsTest& t) {
         t.set("ads.fail.rewarded", "true");
         t.probe->waitReward();
         t.initAndLoad();
         EXPECT_FALSE(t.ads->LoadRewardFlag());
       },
       0, {false}},
      {"one handler subscribed twice: both run on the next result, each removes one",
       [](AdsTest& t) {
         // With no video loaded, one show answers both subscriptions with false. Each run removes
         // one of two equal entries during the raise, which must neither skip the other nor leave
         // one behind.
         t.probe->waitReward();
         t.probe->waitReward();
         t.ads->ShowRewardBasedVideo();
         EXPECT_EQ(t.ads->OnCompleteReward.Count(), 0u);
       },
       0, {false, false}},
      {"empty unit id: never requested, show reports at once",
       [](AdsTest& t) {
         // Cleared after SetUp filled it in and before the first requests go out.
         t.ads->androidInterstitialUnitId.clear();
         t.initAndLoad();
         EXPECT_EQ(AdNetwork::Get().RequestCount(AdKind::Interstitial), 0);
         t.probe->waitInterstitial();
         t.ads->ShowInterstitial();
       },
       1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already run SetUp once, so that engine is taken down first. A new one for
    // each case keeps settings such as ads.fail.interstitial, request counts and subscriptions
    // from reaching the next case.
    TearDown();
    SetUp();
    c.run(*this);
    EXPECT_EQ(probe->interstitials, c.interstitials);
    EXPECT_EQ(probe->rewards, c.rewards);
  }
}

TEST_F(AdsTest, RequestsCarryTheConsentAnswer) {
  using eng::consent::ConsentInformation;
  using eng::consent::ConsentState;
  struct Row {
    ConsentState state;
    bool npa;
    bool consented;
  };
  // An unknown answer is treated like a yes; a no alone adds the npa extra and withdraws the
  // partners' consent.
  for (Row r : {Row{ConsentState::Unknown, false, true}, Row{ConsentState::No, true, false},
                Row{ConsentState::Yes, false, true}}) {
    SCOPED_TRACE(eng::consent::StateName(r.state));
    ConsentInformation::SetState("GDPR_CONSENT", r.state);
    ads->RequestAllAds();
    const auto& reqs = AdNetwork::Get().Requests();
    // Must stop the test on failure: with fewer than three requests, size() - 3 below would wrap
    // around to a huge index.
    ASSERT_GE(reqs.size(), 3u);
    // The engine is kept between rows and the list grows, so only the newest three requests are
    // checked; with six in the list these are indexes 3 to 5.
    for (std::size_t i = reqs.size() - 3; i < reqs.size(); ++i) {
      EXPECT_EQ(reqs[i].extras.count("npa") == 1, r.npa);
      if (r.npa) {
        EXPECT_EQ(reqs[i].extras.at("npa"), "1");
      }
    }
    EXPECT_EQ(AdNetwork::Get().PartnerA().consent, r.consented);
    EXPECT_EQ(AdNetwork::Get().PartnerB().consent, r.consented);
  }
}

TEST_F(AdsTest, RetryPassFiveSecondsAfterAFailureRenewsALoadingVideo) {
  set("ads.fail.banner", "true");
  set("ads.delay.rewarded", "30");  // still loading when the pass comes
  initAndLoad();                     // banner failed at about 1.2 s
  ASSERT_FALSE(ads->LoadBannerFlag());
  const int banners = AdNetwork::Get().RequestCount(AdKind::Banner);
  const int videos = AdNetwork::Get().RequestCount(AdKind::Rewarded);
  const int inters = AdNetwork::Get().RequestCount(AdKind::Interstitial);
  driver->Advance(4.5f);  // 4.8 s of pending failure counted: no pass yet
  EXPECT_EQ(AdNetwork::Get().RequestCount(AdKind::Banner), banners);
  // About 5.3 s since the failure, so the pass has run once.
  driver->Advance(0.5f);
  EXPECT_EQ(AdNetwork::Get().RequestCount(AdKind::Banner), banners + 1);
  // The video had not failed, only not finished loading, and is requested anew all the same.
  EXPECT_EQ(AdNetwork::Get().RequestCount(AdKind::Rewarded), videos + 1);
  EXPECT_EQ(AdNetwork::Get().RequestCount(AdKind::Interstitial), inters);  // loaded: left alone
  // The new banner request is about 0.3 s old and takes 1 s to fail, so the flag is true again for
  // now, and the pass has set the counter back to 0.
  EXPECT_TRUE(ads->LoadBannerFlag());
  EXPECT_FLOAT_EQ(ads->ElapsedTime(), 0);
}

TEST_F(AdsTest, NoPassRunsWhileNothingFailed) {
  initAndLoad();
  const std::size_t n = AdNetwork::Get().Requests().size();
  // Long enough for two passes at five-second intervals, had the counter been running.
  driver->Advance(12);
  EXPECT_EQ(AdNetwork::Get().Requests().size(), n);
  EXPECT_FLOAT_EQ(ads->ElapsedTime(), 0);
}

TEST_F(AdsTest, AReplacedVideoThatFailsLateDoesNotReachTheWaitingPlayer) {
  set("ads.fail.banner", "true");
  set("ads.delay.rewarded", "8");
  initAndLoad();
  set("ads.fail.rewarded", "true");
  driver->Advance(5.0f);  // the pass replaces the still-loading video by one that will fail
  set("ads.fail.rewarded", "false");
  set("ads.delay.rewarded", "1");
  // At about 6.5 s. With its 1 s delay it is due at about 7.5 s, so it is loaded when the next
  // advance ends at 7.7 s.
  ads->RequestRewardBasedVideo();  // and a healthy one replaces that
  driver->Advance(1.2f);
  ASSERT_TRUE(ads->Rewarded()->IsLoaded());
  probe->waitReward();
  // The failing video was requested by the pass at about 6.2 s with a delay of 8 s. Its failure at
  // about 14.2 s falls inside this span, which runs from 7.7 to 16.7 s.
  driver->Advance(9.0f);  // the replaced one fails meanwhile
  EXPECT_TRUE(probe->rewards.empty());
  EXPECT_TRUE(ads->LoadRewardFlag());
  // The late failure must not have cost the healthy video its place: it can still be shown.
  ads->ShowRewardBasedVideo();
  EXPECT_TRUE(AdNetwork::Get().RewardedShowing());
}

TEST_F(AdsTest, HandlersOfADestroyedSceneAreNeverCalled) {
  initAndLoad();
  probe->waitReward();
  ads->ShowRewardBasedVideo();
  driver->Advance(1.0f);
  set("ads.fail.rewarded", "true");   // the re-request will fail
  AdNetwork::Get().CloseRewarded();  // early: the handler stays subscribed
  driver->Frames(1);
  // Makes sure that there is a subscription left to lose; without one the rest would prove
  // nothing.
  ASSERT_EQ(ads->OnCompleteReward.Count(), 1u);
  // The probe pointer must not be used after this, as its node is destroyed.
  driver->GetEngine().Destroy(&probe->GetNode());
  driver->Frames(1);
  // Exists comes first so that the count is read only while there is a manager.
  ASSERT_FALSE(AdsManager::Exists() && ads->OnCompleteReward.Count() != 0u);
  driver->Advance(1.5f);  // the failure arrives: nobody to call
  EXPECT_FALSE(ads->LoadRewardFlag());
  // A call into the destroyed probe that ended in a logged error would be counted here.
  EXPECT_EQ(eng::Log::ErrorCount(), 0u);
}

TEST_F(AdsTest, AdsButtonWithoutIconsKeepsItsPicture) {
  eng::Node* n = driver->GetEngine().CreateNode("AdsButton");
  auto* img = n->AddComponent<eng::Image>();
  img->sprite.path = "ui/icon_other_apps";
  auto* b = n->AddComponent<game::AdsButton>();
  // The handle is set before the first frame runs; the list of icons stays empty, so there is
  // nothing to choose from.
  b->icon.Reset(img);
  driver->Frames(1);
  EXPECT_EQ(img->sprite.path, "ui/icon_other_apps");
}

TEST_F(AdsTest, AdsButtonChoosesEachIconWithEqualChance) {
  std::map<std::string, int> seen;
  for (int i = 0; i < 300; ++i) {
    eng::Node* n = driver->GetEngine().CreateNode("AdsButton" + std::to_string(i));
    auto* img = n->AddComponent<eng::Image>();
    auto* b = n->AddComponent<game::AdsButton>();
    // Filled in after AddComponent and still in time, since the choice is made during the frame
    // that follows.
    b->icons = {{"a"}, {"b"}, {"c"}};
    b->icon.Reset(img);
    driver->Frames(1);
    ++seen[img->sprite.path];
  }
  ASSERT_EQ(seen.size(), 3u);
  // 300 buttons over three icons give about 100 each, with a standard deviation near 8. The bound
  // of 60 lies almost five deviations below that, so an even choice hardly ever fails it.
  for (auto& [k, v] : seen) EXPECT_GT(v, 60) << k;
}

TEST_F(AdsTest, OpenURLButtonChoosesByLanguage) {
  struct Row {
    const char* system;
    int defaultIndex;
    std::vector<game::OpenURLButton::URLData> list;
    std::string opened;  // empty: nothing opened
  };
  const std::vector<game::OpenURLButton::URLData> jaEn = {{"Japanese", "https://ja.example.com", ""},
                                                          {"English", "https://en.example.com", ""}};
  // French is not in the list, so defaultIndex decides: 1 picks the English entry, while 5 is
  // outside a list of two and opens nothing. A language found in the list wins over the index, the
  // first of two equal entries is taken, and an empty list opens nothing.
  const std::vector<Row> rows = {
      {"French", 1, jaEn, "https://en.example.com"},
      {"Japanese", 1, jaEn, "https://ja.example.com"},
      {"French", 5, jaEn, ""},
      {"English", 0, {{"English", "https://first.example.com", ""}, {"English", "https://second.example.com", ""}},
       "https://first.example.com"},
      {"English", 0, {}, ""},
  };
  for (const Row& r : rows) {
    // A new engine for each row, so that an address opened by an earlier row cannot stand in for
    // one where nothing should open.
    TearDown();
    SetUp();
    driver->GetEngine().GetPlatform().SetSystemLanguage(r.system);
    auto* b = driver->GetEngine().CreateNode("Link")->AddComponent<game::OpenURLButton>();
    b->defaultIndex = r.defaultIndex;
    b->urlList = r.list;
    b->OnClicked();
    EXPECT_EQ(driver->GetEngine().GetPlatform().LastOpenedURL(), r.opened) << r.system << " " << r.defaultIndex;
  }
}

}  // namespace
