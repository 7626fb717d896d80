/*
 * Keeps a banner, an interstitial and a rewarded video requested and reports how the full-screen
 * ones went. InitializeAds starts the SDK, whose completion moves to the main thread and requests
 * all three; a request with a unit id builds a new ad object, hooks its events and loads it. A
 * failed load clears that ad's flag, and OnFrame asks again once RetryPeriod has passed. Openings,
 * rewards and failures reach waiting code through OnCompleteInterstitial and OnCompleteReward. The
 * button and dialog classes at the end show a dialog and follow its link.
 */
#include "game/services/ads_manager.h"

#include <random>

#include "engine/consent.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "game/rooms/escape_game_utils.h"
#include "game/services/platform_branch.h"
#include "game/ui/text_manager.h"

namespace game {

using eng::ads::AdError;
using eng::ads::AdNetwork;

void AdsManager::OnCreate() {
  SceneSingleton<AdsManager>::OnCreate();
  // The load flags mean that no failure is outstanding, not that an ad is loaded. Starting them
  // true keeps OnFrame from requesting anything before the first failure.
  loadReward = true;
  loadBanner = true;
  loadInterstitial = true;
  elapsedTime = 0;
}

const std::string& AdsManager::unitId(const std::string& ios, const std::string& android) const {
  return IsIOSPlayer() ? ios : android;
}

void AdsManager::InitializeAds() {
  AdNetwork& sdk = AdNetwork::Get();
  sdk.PartnerA().Initialize();
  sdk.SetAppPauseOnBackground(true);  // iOS: pause while a full-screen ad covers the app
  // The SDK may answer after this manager is gone; the handle then gives null and the answer is
  // dropped.
  eng::Handle<AdsManager> self(this);
  sdk.Initialize([self] {
    if (AdsManager* m = self.Get()) m->HandleInitCompleteAction();
  });
}

void AdsManager::HandleInitCompleteAction() {
  // The SDK may report from anywhere: request only from the main thread.
  eng::Handle<AdsManager> self(this);
  // The handle is checked again inside the task, since the manager can disappear between the SDK's
  // report and the main thread's turn.
  AdNetwork::RunOnMainThread([self] {
    if (AdsManager* m = self.Get()) m->RequestAllAds();
  });
}

eng::ads::AdRequest AdsManager::CreateAdRequest() {
  using eng::consent::ConsentState;
  // Consent is read anew for each request, so a changed answer takes effect with the next ad
  // requested.
  const ConsentState state = eng::consent::ConsentInformation::GetState(EscapeGameUtils::GDPR_CONSENT);
  eng::ads::AdRequest::Builder builder;
  if (state == ConsentState::No) builder.AddExtra("npa", "1");
  // Any state other than No is passed to both partners as true. This happens before the ad loads,
  // because the request is built as the argument of LoadAd.
  const bool consented = state != ConsentState::No;
  AdNetwork& sdk = AdNetwork::Get();
  sdk.PartnerA().SetUserConsent(consented);
  sdk.PartnerB().SetUserConsent(consented);
  return builder.Build();
}

void AdsManager::RequestAllAds() {
  RequestBanner();
  RequestInterstitial();
  RequestRewardBasedVideo();
}

void AdsManager::RequestBanner() {
  const std::string& id = unitId(iosBannerUnitId, androidBannerUnitId);
  // Without a unit id the current banner and its flag stay as they are.
  if (id.empty()) return;
  if (bannerView) {
    bannerView->Destroy();
    destroyedAds.push_back(std::move(bannerView));
  }
  bannerView = std::make_unique<eng::ads::BannerView>(id, eng::ads::AdSize::PortraitAnchoredAdaptive(eng::kCanvasWidth),
                                                      eng::ads::AdPosition::Bottom);
  bannerView->OnAdFailedToLoad.Add(this, &AdsManager::HandleAdFailedToLoad);
  bannerView->LoadAd(CreateAdRequest());
}

void AdsManager::RequestInterstitial() {
  const std::string& id = unitId(iosInterstitialUnitId, androidInterstitialUnitId);
  if (id.empty()) return;
  if (interstitial) {
    interstitial->Destroy();
    // HandleInterstitialClosed arrives here from inside this ad's own event, so the object is
    // parked instead of freed while that event is still running.
    destroyedAds.push_back(std::move(interstitial));
  }
  interstitial = std::make_unique<eng::ads::InterstitialAd>(id);
  // Handlers are attached before LoadAd, so a failure reported during the call is not missed.
  interstitial->OnAdOpening.Add(this, &AdsManager::HandleInterstitialOpening);
  interstitial->OnAdClosed.Add(this, &AdsManager::HandleInterstitialClosed);
  interstitial->OnAdFailedToLoad.Add(this, &AdsManager::HandleInterstitialFailedToLoad);
  interstitial->LoadAd(CreateAdRequest());
}

void AdsManager::RequestRewardBasedVideo() {
  const std::string& id = unitId(iosRewardUnitId, androidRewardUnitId);
  if (id.empty()) return;
  // The previous video is replaced, not destroyed: it may still report.
  if (rewardedAd) replacedRewarded.push_back(std::move(rewardedAd));
  rewardedAd = std::make_unique<eng::ads::RewardedAd>(id);
  rewardedAd->OnUserEarnedReward.Add(this, &AdsManager::HandleRewardBasedVideoRewarded);
  rewardedAd->OnAdClosed.Add(this, &AdsManager::HandleRewardBasedVideoClosed);
  rewardedAd->OnAdFailedToLoad.Add(this, &AdsManager::HandleRewardBasedVideoFailedToLoad);
  rewardedAd->LoadAd(CreateAdRequest());
}

void AdsManager::ShowInterstitial() {
  if (interstitial && interstitial->IsLoaded()) {
    interstitial->Show();
  } else if (!OnCompleteInterstitial.Empty()) {
    // Nothing is ready to show, so subscribers are told at once and can go on without an ad.
    OnCompleteInterstitial.Invoke();
  }
}

void AdsManager::ShowRewardBasedVideo() {
  if (rewardedAd && rewardedAd->IsLoaded()) {
    rewardedAd->Show();
  } else if (!OnCompleteReward.Empty()) {
    // False tells the waiting code that no reward was earned; only an earned reward sends true.
    OnCompleteReward.Invoke(false);
  }
}

void AdsManager::HandleAdFailedToLoad(eng::Object* sender, AdError args) { loadBanner = false; }

void AdsManager::HandleInterstitialOpening(eng::Object* sender) {
  // Completion is reported as the ad opens, not as it closes; closing only requests the next one.
  if (!OnCompleteInterstitial.Empty()) OnCompleteInterstitial.Invoke();
}

void AdsManager::HandleInterstitialClosed(eng::Object* sender) { RequestInterstitial(); }

void AdsManager::HandleInterstitialFailedToLoad(eng::Object* sender, AdError args) {
  loadInterstitial = false;
  // A failed load runs the same list as an opening, and the list has no argument, so subscribers
  // cannot tell the two apart.
  if (!OnCompleteInterstitial.Empty()) OnCompleteInterstitial.Invoke();
}

void AdsManager::HandleRewardBasedVideoRewarded(eng::Object* sender, eng::ads::Reward reward) {
  // A reward always comes from a video the player watched to its end, also
  // one that a retry pass replaced meanwhile: it counts.
  if (!OnCompleteReward.Empty()) OnCompleteReward.Invoke(true);
}

void AdsManager::HandleRewardBasedVideoClosed(eng::Object* sender) { RequestRewardBasedVideo(); }

void AdsManager::HandleRewardBasedVideoFailedToLoad(eng::Object* sender, AdError args) {
  // A replaced video that fails late must not report a failure to a player
  // who waits on the current one.
  if (sender != rewardedAd.get()) return;
  loadReward = false;
  if (!OnCompleteReward.Empty()) OnCompleteReward.Invoke(false);
}

// The house-ad frames speak the player's language: their words follow each
// load of the text tables (ids 40 to 44 of the common table).
void AdsManager::applyFrameTexts() {
  // The generation number changes with a load of the tables, so frames without a new load stop
  // here. The initial -1 lets the first load through.
  if (TextManager::Generation() == textGeneration) return;
  textGeneration = TextManager::Generation();
  eng::ads::HouseAdTexts texts;
  // Each field's built-in text is passed as the fallback for its id.
  auto take = [](std::string& field, int id) { field = TextManager::GetOr(id, field); };
  take(texts.banner, 40);
  take(texts.interstitialTitle, 41);
  take(texts.interstitialBody, 40);
  take(texts.videoTitle, 42);
  take(texts.videoWatch, 43);
  take(texts.videoEarned, 44);
  AdNetwork::Get().SetTexts(texts);
}

void AdsManager::OnFrame(float dt) {
  if (IsDuplicate()) return;
  applyFrameTexts();
  destroyedAds.clear();
  // Replaced videos that can no longer report are let go.
  std::erase_if(replacedRewarded, [](const std::unique_ptr<eng::ads::RewardedAd>& r) {
    // A replaced video is kept while it loads or shows. One that has loaded but is not showing can
    // go, since ShowRewardBasedVideo only uses the current one.
    return !r->IsLoading() && !AdNetwork::Get().IsShowing(r.get());
  });
  // Time is counted only while a failure is outstanding. With frames of 0.5 s the tenth one
  // reaches 5.0 and starts a retry pass.
  if (loadBanner && loadInterstitial && loadReward) return;
  elapsedTime += dt;
  if (elapsedTime < RetryPeriod) return;
  if (!bannerView || !loadBanner) {
    // The flag is raised before the request, so a failure reported during the request can clear it
    // again.
    loadBanner = true;
    RequestBanner();
  }
  if (!interstitial || !loadInterstitial) {
    loadInterstitial = true;
    RequestInterstitial();
  }
  // A pass also replaces a video that is merely not loaded yet, even when only the banner failed;
  // the old one moves to replacedRewarded.
  if (!rewardedAd || !rewardedAd->IsLoaded() || !loadReward) {
    loadReward = true;
    RequestRewardBasedVideo();
  }
  elapsedTime = 0;
}

void AdsManager::OnDestroyed() {
  if (bannerView) bannerView->Destroy();
  if (interstitial) interstitial->Destroy();
}

// --- AdsButton, ConfirmDialogManager ------------------------------------------

void AdsButton::OnStart() {
  // No pictures to choose from: the button keeps the one it shows.
  if (icons.empty()) return;
  // Both bounds are inclusive, hence size - 1: three icons give 0 to 2. The empty check above
  // keeps the unsigned subtraction from wrapping.
  std::uniform_int_distribution<std::size_t> pick(0, icons.size() - 1);
  const std::size_t index = pick(eng::Engine::Get().Random());
  if (eng::Image* img = icon.Get()) img->sprite = icons[index];
}

void AdsButton::ClickAdsButton() {
  if (ConfirmDialogManager* d = confirmDialogManager.Get()) d->ShowDialog(0);
}

void ConfirmDialogManager::ShowDialog(int type) { GetNode().SetActive(true); }

void ConfirmDialogManager::OpenGameURL() {
  // Following the link leaves the dialog open; CloseDialog hides it.
  if (!developerPageURL.empty()) OpenURL(developerPageURL);
}

void ConfirmDialogManager::CloseDialog() { GetNode().SetActive(false); }

ESCAPE_COMPONENT(AdsManager);
ESCAPE_COMPONENT(AdsButton);
ESCAPE_COMPONENT(ConfirmDialogManager);

}  // namespace game
