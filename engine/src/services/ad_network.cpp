/*
 * Simulates an ad network within the engine: loads end after a delay with a result chosen by
 * settings, and shows put a picture on an overlay. A load goes from beginLoad through the
 * countdown in OnFrame to deliver; ad events are posted to the main-thread executor, so handlers
 * run after the call that caused them. Ads are held by weak handles and each posted task looks its
 * ad up again, so an ad may die in between. Only one full-screen ad is up at a time.
 */
#include "engine/ad_network.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/executor.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/ui.h"
#include "service_ui.h"

namespace eng::ads {

const char* KindName(AdKind k) {
  switch (k) {
    case AdKind::Banner: return "banner";
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Rewarded: return "rewarded";
  }
  return "?";
}

AdObject::AdObject(AdKind kind, std::string unitId) : kind_(kind), unitId_(std::move(unitId)) {}

void AdObject::load(const AdRequest& request) { AdNetwork::Get().beginLoad(*this, request); }

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : AdObject(AdKind::Banner, std::move(unitId)), size_(size), position_(position) {}

InterstitialAd::InterstitialAd(std::string unitId) : AdObject(AdKind::Interstitial, std::move(unitId)) {}
void InterstitialAd::Show() {
  // An ad that is not loaded shows nothing and raises no event.
  if (IsLoaded()) AdNetwork::Get().showInterstitial(*this);
}

RewardedAd::RewardedAd(std::string unitId) : AdObject(AdKind::Rewarded, std::move(unitId)) {}
void RewardedAd::Show() {
  if (IsLoaded()) AdNetwork::Get().showRewarded(*this);
}

// --- the network ------------------------------------------------------------

AdNetwork& AdNetwork::Get() {
  // A handle instead of a plain pointer: once the component is destroyed, the next call builds a
  // new one.
  static Handle<AdNetwork> slot;
  if (AdNetwork* a = slot.Get()) return *a;
  Node& root = services::OverlayRoot();
  Node* n = root.Child("Ads");
  if (!n) n = services::AddNode(root, "Ads", {0, 0}, {kCanvasWidth, kCanvasHeight});
  auto* a = n->AddComponent<AdNetwork>();
  // Runs before slot is set, so build() must not call Get(), which would start another build.
  a->build();
  slot.Reset(a);
  return *a;
}

void AdNetwork::RunOnMainThread(std::function<void()> task) { Engine::Get().MainThread().Post(std::move(task)); }

// Builds the frames hidden and with empty texts. applyTexts finds the children by name, so a child
// renamed only here would stay blank.
void AdNetwork::build() {
  Node& self = GetNode();
  // Banner strip at the bottom of the canvas (shared height 100).
  Image* strip = services::AddImage(self, "Banner", {0, -590}, {720, 100}, "ui/ad_banner", {1, 1, 1, 1}, true);
  services::AddText(strip->GetNode(), "Label", {63, 0}, {340, 90}, "", 28, {0.96f, 0.93f, 0.84f, 1});
  strip->GetNode().SetActive(false);
  banner_.Reset(&strip->GetNode());

  // Full-screen interstitial with a close button; the picture catches every
  // tap so nothing below reacts while it is up.
  Image* inter = services::AddImage(self, "Interstitial", {0, 0}, {720, 1280}, "ui/ad_interstitial", {1, 1, 1, 1}, true);
  Node& in = inter->GetNode();
  services::AddText(in, "Title", {0, 435}, {600, 170}, "", 48, {0.96f, 0.93f, 0.84f, 1});
  services::AddText(in, "Body", {0, -416}, {400, 100}, "", 32);
  services::AddButton(in, "Close", {300, 580}, {88, 88}, "ui/button_close", "", [this] { CloseInterstitial(); });
  in.SetActive(false);
  interstitial_.Reset(&in);

  Image* video = services::AddImage(self, "Rewarded", {0, 0}, {720, 1280}, "ui/ad_video_frame", {1, 1, 1, 1}, true);
  Node& vn = video->GetNode();
  services::AddText(vn, "Title", {0, 420}, {560, 100}, "", 44, {0.96f, 0.93f, 0.84f, 1});
  // The seconds left, in the frame's dark disc.
  Text* count = services::AddText(vn, "Countdown", {0, 40}, {240, 160}, "", 96, {0.9f, 0.69f, 0.31f, 1});
  countdown_.Reset(&count->GetNode());
  Text* status = services::AddText(vn, "Status", {0, -330}, {560, 100}, "", 30, {0.96f, 0.93f, 0.84f, 1});
  status_.Reset(&status->GetNode());
  services::AddButton(vn, "Close", {260, 580}, {88, 88}, "ui/button_close", "", [this] { CloseRewarded(); });
  vn.SetActive(false);
  rewarded_.Reset(&vn);
  applyTexts();
}

void AdNetwork::SetTexts(const HouseAdTexts& texts) {
  if (texts == texts_) return;
  texts_ = texts;
  applyTexts();
}

void AdNetwork::applyTexts() {
  auto set = [](const Handle<Node>& frame, const char* child, const std::string& text) {
    Node* n = frame ? frame->Child(child) : nullptr;
    if (Text* t = n ? n->GetComponent<Text>() : nullptr) t->text = text;
  };
  set(banner_, "Label", texts_.banner);
  set(interstitial_, "Title", texts_.interstitialTitle);
  set(interstitial_, "Body", texts_.interstitialBody);
  set(rewarded_, "Title", texts_.videoTitle);
  // The status line depends on the running show, so changing the texts after the reward keeps the
  // "earned" wording.
  if (Text* st = status_ ? status_->GetComponent<Text>() : nullptr)
    st->text = rewardGranted_ && shownRewarded_ ? texts_.videoEarned : texts_.videoWatch;
}

// Only stores the callback; OnFrame runs it when the delay is over. A second call replaces both
// the callback and the timer.
void AdNetwork::Initialize(std::function<void()> onComplete) {
  onInit_ = std::move(onComplete);
  initRemaining_ = services::SettingSeconds("ads.init_delay", "ads.init_delay", 0.2f);
}

int AdNetwork::RequestCount(AdKind kind) const {
  int n = 0;
  for (auto& r : requests_) n += r.kind == kind;
  return n;
}

void AdNetwork::beginLoad(AdObject& ad, const AdRequest& request) {
  requests_.push_back({ad.kind_, ad.unitId_, request.Extras()});
  bool known = false;
  for (auto& h : ads_) known = known || h.Get() == &ad;
  // Each ad is tracked once, however often it loads; requests_ above records every load.
  if (!known) ads_.emplace_back(&ad);

  Settings& s = Engine::Get().GetSettings();
  const std::string kind = KindName(ad.kind_);
  // Loading again gives up the ad already held, so a banner that was up goes away until the new
  // result arrives, unless another banner is loaded.
  ad.loaded_ = false;
  ad.loading_ = true;
  // Makes a result still queued from an earlier load of this ad stale.
  ++ad.generation_;
  ad.remaining_ = services::SettingSeconds("ads.delay." + kind, "ads.delay", 1.0f);
  // The outcome is fixed here, so settings changed during the delay affect only later loads.
  // Missing fill wins over a network error, and a per-kind key such as "ads.fail.banner" overrides
  // "ads.fail".
  ad.willFail_ = false;
  if (!s.GetBool("ads.fill", true)) {
    ad.willFail_ = true;
    ad.failure_ = {3, "No fill"};
  } else if (s.GetBool("ads.fail." + kind, s.GetBool("ads.fail", false))) {
    ad.willFail_ = true;
    ad.failure_ = {2, "Network error"};
  }
  refreshBanner();
}

void AdNetwork::deliver(AdObject& ad, int generation) {
  // The result is decided now and handed to the main-thread executor; the
  // handlers run at the start of the next frame.
  Handle<AdObject> h(&ad);
  const bool fail = ad.willFail_;
  const AdError err = ad.failure_;
  Handle<AdNetwork> self(this);
  RunOnMainThread([self, h, generation, fail, err] {
    AdObject* a = h.Get();
    // If the ad was loaded again after this task was posted, say generation 4 became 5, the old
    // result is dropped.
    if (!a || a->generation_ != generation) return;
    // The flags change before the handlers run: a handler that calls load again sets them anew,
    // and a later write here would undo that.
    a->loading_ = false;
    a->loaded_ = !fail;
    if (AdNetwork* n = self.Get()) n->refreshBanner();
    if (fail)
      a->OnAdFailedToLoad.Invoke(a, err);
    else
      a->OnAdLoaded.Invoke(a);
  });
}

void AdNetwork::OnFrame(float dt) {
  if (initRemaining_) {
    *initRemaining_ -= dt;
    // Repeated float subtraction seldom lands exactly on zero; the tolerance avoids waiting a
    // frame too long. The same margin ends loads and videos below.
    if (*initRemaining_ <= 1e-6f) {
      initRemaining_.reset();
      // Set before the callback, so code run from it already sees the network as initialized.
      initialized_ = true;
      if (auto cb = std::move(onInit_)) cb();
    }
  }
  std::erase_if(ads_, [](const Handle<AdObject>& h) { return !h; });
  for (std::size_t i = 0; i < ads_.size(); ++i) {
    AdObject* a = ads_[i].Get();
    // A negative rest marks a result already handed over, which must not be delivered twice.
    if (!a || !a->loading_ || a->remaining_ < 0) continue;
    a->remaining_ -= dt;
    if (a->remaining_ <= 1e-6f) {
      a->remaining_ = -1;  // result handed over; wait for delivery
      deliver(*a, a->generation_);
    }
  }
  // Closing the video clears shownRewarded_, so the countdown stops and an early close earns
  // nothing.
  if (RewardedAd* r = shownRewarded_.Get(); r && !rewardGranted_) {
    videoRemaining_ -= dt;
    Text* t = countdown_ ? countdown_->GetComponent<Text>() : nullptr;
    if (videoRemaining_ <= 1e-6f) {
      rewardGranted_ = true;
      if (t) t->text.assign(1, '0');
      if (Text* st = status_ ? status_->GetComponent<Text>() : nullptr) st->text = texts_.videoEarned;
      // The task holds the ad itself, so a reward already granted still arrives if the player
      // closes the frame before the task runs.
      Handle<RewardedAd> h(r);
      RunOnMainThread([h] {
        if (RewardedAd* a = h.Get()) a->OnUserEarnedReward.Invoke(a, Reward{});
      });
    } else if (t) {
      // Rounds up, so 4.3 s shows 5. The small offset keeps float residue from showing a second
      // too many: 4.00005 shows 4.
      t->text = fmt::format("{}", static_cast<int>(std::ceil(videoRemaining_ - 1e-4f)));
    }
  }
}

// All banners share one strip, which is up while at least one of them is loaded. SetActive is
// called only on a change.
void AdNetwork::refreshBanner() {
  bool show = false;
  for (auto& h : ads_)
    if (AdObject* a = h.Get(); a && a->kind_ == AdKind::Banner && a->loaded_) show = true;
  if (Node* b = banner_.Get(); b && b->ActiveSelf() != show) b->SetActive(show);
}

bool AdNetwork::BannerShown() const { return banner_ && banner_->ActiveInHierarchy(); }
bool AdNetwork::InterstitialShowing() const { return interstitial_ && interstitial_->ActiveSelf(); }
bool AdNetwork::RewardedShowing() const { return rewarded_ && rewarded_->ActiveSelf(); }

bool AdNetwork::IsShowing(const AdObject* ad) const {
  return ad && ((InterstitialShowing() && shownInterstitial_.Get() == ad) || (RewardedShowing() && shownRewarded_.Get() == ad));
}

void AdNetwork::showInterstitial(InterstitialAd& ad) {
  // A refused show leaves the ad loaded, so it can be shown later.
  if (InterstitialShowing() || RewardedShowing()) return;
  ad.loaded_ = false;  // one show per load
  shownInterstitial_.Reset(&ad);
  if (Node* n = interstitial_.Get()) n->SetActive(true);
  Handle<InterstitialAd> h(&ad);
  RunOnMainThread([h] {
    if (InterstitialAd* a = h.Get()) a->OnAdOpening.Invoke(a);
  });
}

void AdNetwork::showRewarded(RewardedAd& ad) {
  if (InterstitialShowing() || RewardedShowing()) return;
  ad.loaded_ = false;
  shownRewarded_.Reset(&ad);
  // Reward and countdown belong to a single show, so both start afresh before the frame appears.
  rewardGranted_ = false;
  videoRemaining_ = services::SettingSeconds("ads.video_length", "ads.video_length", 5.0f);
  if (Text* t = countdown_ ? countdown_->GetComponent<Text>() : nullptr)
    t->text = fmt::format("{}", static_cast<int>(std::ceil(videoRemaining_)));
  if (Text* st = status_ ? status_->GetComponent<Text>() : nullptr) st->text = texts_.videoWatch;
  if (Node* n = rewarded_.Get()) n->SetActive(true);
  Handle<RewardedAd> h(&ad);
  RunOnMainThread([h] {
    if (RewardedAd* a = h.Get()) a->OnAdOpening.Invoke(a);
  });
}

void AdNetwork::CloseInterstitial() {
  if (!InterstitialShowing()) return;
  interstitial_->SetActive(false);
  // Copied before the reset, because the posted task still needs the ad. IsShowing is false at
  // once, while OnAdClosed comes later.
  Handle<InterstitialAd> h = shownInterstitial_;
  shownInterstitial_.Reset();
  RunOnMainThread([h] {
    if (InterstitialAd* a = h.Get()) a->OnAdClosed.Invoke(a);
  });
}

void AdNetwork::CloseRewarded() {
  if (!RewardedShowing()) return;
  rewarded_->SetActive(false);
  Handle<RewardedAd> h = shownRewarded_;
  shownRewarded_.Reset();
  RunOnMainThread([h] {
    if (RewardedAd* a = h.Get()) a->OnAdClosed.Invoke(a);
  });
}

// Drops only the tracking handles; the ad objects belong to their creators.
void AdNetwork::OnDestroyed() { ads_.clear(); }

}  // namespace eng::ads
