// The simulated mobile ads SDK: banner, interstitial and rewarded video with
// house ads drawn by the engine's own UI elements.
//
// Rules:
// - Every event (loaded, failed to load, opening, closed, earned reward) is
//   handed to the main-thread executor and runs at the start of a later
//   frame, never inside the call that caused it.
// - An event of an ad object that was destroyed before delivery is dropped.
// - Outcomes are settings, read when a load starts:
//     ads.fill (bool, true)            false: every load fails with "No fill"
//     ads.fail, ads.fail.KIND (false)  true: loads fail with a network error
//     ads.delay, ads.delay.KIND (1.0)  seconds from request to result
//     ads.video_length (5.0)           seconds a rewarded video must play
//     ads.init_delay (0.2)             seconds until initialisation completes
//   KIND is banner, interstitial or rewarded.
// - The rewarded video grants its reward only when the countdown reaches
//   its end; closing it earlier grants nothing.
// - Request extras and the two partner networks' consent flags are kept for
//   tests (Requests(), PartnerA(), PartnerB()).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/callback_list.h"
#include "engine/component.h"
#include "engine/object.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

namespace eng::ads {

enum class AdKind { Banner, Interstitial, Rewarded };
const char* KindName(AdKind k);

class AdRequest {
 public:
  class Builder {
   public:
    Builder& AddExtra(std::string key, std::string value) {
      extras_[std::move(key)] = std::move(value);
      return *this;
    }
    AdRequest Build() const { return AdRequest(extras_); }

   private:
    std::map<std::string, std::string> extras_;
  };
  AdRequest() = default;
  const std::map<std::string, std::string>& Extras() const { return extras_; }

 private:
  explicit AdRequest(std::map<std::string, std::string> e) : extras_(std::move(e)) {}
  std::map<std::string, std::string> extras_;
};

struct AdError {
  int code = 0;
  std::string message;
};
struct Reward {
  std::string type = "hint";
  double amount = 1;
};

struct AdSize {
  float width = 720, height = 100;
  // The anchored adaptive banner for portrait orientation at a given width.
  static AdSize PortraitAnchoredAdaptive(float width) { return {width, 100}; }
};
enum class AdPosition { Top, Bottom };

// Common part of the three kinds. Handlers receive the sender first.
class AdObject : public Object {
 public:
  AdObject(AdKind kind, std::string unitId);
  AdKind Kind() const { return kind_; }
  const std::string& UnitId() const { return unitId_; }
  bool IsLoaded() const { return loaded_; }
  bool IsLoading() const { return loading_; }
  // Releases the ad: from now on it reports nothing and every handle to it
  // reads as null. The owner frees it later (not inside one of its events).
  void Destroy() { MarkDead(); }

  CallbackList<Object*> OnAdLoaded;
  CallbackList<Object*, AdError> OnAdFailedToLoad;

 protected:
  void load(const AdRequest& request);

 private:
  friend class AdNetwork;
  AdKind kind_;
  std::string unitId_;
  bool loaded_ = false;
  bool loading_ = false;
  int generation_ = 0;  // a newer load supersedes an older result
  float remaining_ = 0;
  bool willFail_ = false;
  AdError failure_;
};

class BannerView : public AdObject {
 public:
  BannerView(std::string unitId, AdSize size, AdPosition position);
  void LoadAd(const AdRequest& request) { load(request); }
  AdSize Size() const { return size_; }
  AdPosition Position() const { return position_; }

 private:
  AdSize size_;
  AdPosition position_;
};

class InterstitialAd : public AdObject {
 public:
  explicit InterstitialAd(std::string unitId);
  void LoadAd(const AdRequest& request) { load(request); }
  void Show();

  CallbackList<Object*> OnAdOpening;
  CallbackList<Object*> OnAdClosed;
};

class RewardedAd : public AdObject {
 public:
  explicit RewardedAd(std::string unitId);
  void LoadAd(const AdRequest& request) { load(request); }
  void Show();

  CallbackList<Object*> OnAdOpening;
  CallbackList<Object*> OnAdClosed;
  CallbackList<Object*, Reward> OnUserEarnedReward;
};

// A mediated partner network: its own initialisation and consent setter.
struct PartnerNetwork {
  explicit PartnerNetwork(std::string n) : name(std::move(n)) {}
  std::string name;
  bool initialized = false;
  std::optional<bool> consent;  // last value set
  int consentCalls = 0;
  void Initialize() { initialized = true; }
  void SetUserConsent(bool consented) {
    consent = consented;
    ++consentCalls;
  }
};

struct RequestRecord {
  AdKind kind;
  std::string unitId;
  std::map<std::string, std::string> extras;
};

// The SDK itself: one per engine, on a persistent node of its own that
// also carries the house-ad overlay.
// The words of the house-ad frames; the game gives them in the player's
// language.
struct HouseAdTexts {
  std::string banner = "More escape games";
  std::string interstitialTitle = "Advertisement";
  std::string interstitialBody = "More escape games";
  std::string videoTitle = "Video advertisement";
  std::string videoWatch = "Watch to the end to earn the reward";
  std::string videoEarned = "Reward earned. Close the video.";
  friend bool operator==(const HouseAdTexts&, const HouseAdTexts&) = default;
};

class AdNetwork : public Component {
 public:
  static AdNetwork& Get();

  // Applies at once, also to a frame on screen.
  void SetTexts(const HouseAdTexts& texts);
  const HouseAdTexts& Texts() const { return texts_; }

  // Completes after ads.init_delay; the callback runs on the main thread
  // from the frame loop, as the SDK's own completion would.
  void Initialize(std::function<void()> onComplete);
  bool Initialized() const { return initialized_; }
  void SetAppPauseOnBackground(bool pause) { pauseOnBackground_ = pause; }
  bool AppPauseOnBackground() const { return pauseOnBackground_; }
  // The SDK's main-thread executor (the engine's).
  static void RunOnMainThread(std::function<void()> task);

  PartnerNetwork& PartnerA() { return partnerA_; }
  PartnerNetwork& PartnerB() { return partnerB_; }
  const std::vector<RequestRecord>& Requests() const { return requests_; }
  int RequestCount(AdKind kind) const;

  // What the overlay shows now (tests and scripts).
  bool BannerShown() const;
  bool InterstitialShowing() const;
  bool RewardedShowing() const;
  bool IsShowing(const AdObject* ad) const;
  // The overlay's close buttons, as a player would press them.
  void CloseInterstitial();
  void CloseRewarded();

  void OnFrame(float dt) override;
  void OnDestroyed() override;

 private:
  friend class AdObject;
  friend class InterstitialAd;
  friend class RewardedAd;
  void build();
  void beginLoad(AdObject& ad, const AdRequest& request);
  void deliver(AdObject& ad, int generation);
  void showInterstitial(InterstitialAd& ad);
  void showRewarded(RewardedAd& ad);
  void refreshBanner();

  std::vector<Handle<AdObject>> ads_;
  std::vector<RequestRecord> requests_;
  PartnerNetwork partnerA_{"PartnerA"};
  PartnerNetwork partnerB_{"PartnerB"};
  bool initialized_ = false;
  bool pauseOnBackground_ = false;
  std::optional<float> initRemaining_;
  std::function<void()> onInit_;

  Handle<InterstitialAd> shownInterstitial_;
  Handle<RewardedAd> shownRewarded_;
  float videoRemaining_ = 0;
  bool rewardGranted_ = false;

  void applyTexts();

  HouseAdTexts texts_;
  Handle<Node> banner_, interstitial_, rewarded_;
  Handle<Node> countdown_, status_;
};

}  // namespace eng::ads
