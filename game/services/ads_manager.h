// The one owner of the banner, the interstitial and the rewarded video:
// requests them with the player's consent, retries failures, shows the
// full-screen ones and reports each full-screen step through two lists.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ad_network.h"
#include "engine/object.h"
#include "engine/reflect.h"
#include "engine/ui.h"
#include "game/core/scene_singleton.h"
#include "engine/callback_list.h"

namespace game {

class AdsManager : public SceneSingleton<AdsManager> {
 public:
  static constexpr float RetryPeriod = 5.0f;

  std::string iosBannerUnitId, iosInterstitialUnitId, iosRewardUnitId;
  std::string androidBannerUnitId, androidInterstitialUnitId, androidRewardUnitId;
  // Privacy policies listed in the consent dialog: the ads SDK's provider,
  // the two partner networks (in the order their consent is set), the maker.
  std::string sdkPrivacyPolicyURL = "https://ads-sdk.example.com/privacy";
  std::string partnerAPrivacyPolicyURL = "https://partner-a.example.com/privacy";
  std::string partnerBPrivacyPolicyURL = "https://partner-b.example.com/privacy";
  std::string makerPrivacyPolicyURL = "https://games.example.com/privacy";

  eng::CallbackList<> OnCompleteInterstitial;
  eng::CallbackList<bool> OnCompleteReward;

  void OnCreate() override;
  void OnFrame(float dt) override;
  void OnDestroyed() override;

  void InitializeAds();
  void RequestAllAds();
  void RequestBanner();
  void RequestInterstitial();
  void RequestRewardBasedVideo();
  void ShowInterstitial();
  void ShowRewardBasedVideo();
  void HandleAdFailedToLoad(eng::Object* sender, eng::ads::AdError args);

  eng::ads::BannerView* Banner() const { return bannerView.get(); }
  eng::ads::InterstitialAd* Interstitial() const { return interstitial.get(); }
  eng::ads::RewardedAd* Rewarded() const { return rewardedAd.get(); }
  bool LoadBannerFlag() const { return loadBanner; }
  bool LoadInterstitialFlag() const { return loadInterstitial; }
  bool LoadRewardFlag() const { return loadReward; }
  float ElapsedTime() const { return elapsedTime; }

  template <class D>
  static void describe(D& d) {
    d.template base<SceneSingleton<AdsManager>>();
    d.field("iosBannerUnitId", &AdsManager::iosBannerUnitId);
    d.field("iosInterstitialUnitId", &AdsManager::iosInterstitialUnitId);
    d.field("iosRewardUnitId", &AdsManager::iosRewardUnitId);
    d.field("androidBannerUnitId", &AdsManager::androidBannerUnitId);
    d.field("androidInterstitialUnitId", &AdsManager::androidInterstitialUnitId);
    d.field("androidRewardUnitId", &AdsManager::androidRewardUnitId);
    d.field("sdkPrivacyPolicyURL", &AdsManager::sdkPrivacyPolicyURL);
    d.field("partnerAPrivacyPolicyURL", &AdsManager::partnerAPrivacyPolicyURL);
    d.field("partnerBPrivacyPolicyURL", &AdsManager::partnerBPrivacyPolicyURL);
    d.field("makerPrivacyPolicyURL", &AdsManager::makerPrivacyPolicyURL);
  }

 private:
  eng::ads::AdRequest CreateAdRequest();
  void HandleInitCompleteAction();
  void HandleInterstitialOpening(eng::Object* sender);
  void HandleInterstitialClosed(eng::Object* sender);
  void HandleInterstitialFailedToLoad(eng::Object* sender, eng::ads::AdError args);
  void HandleRewardBasedVideoRewarded(eng::Object* sender, eng::ads::Reward reward);
  void HandleRewardBasedVideoClosed(eng::Object* sender);
  void HandleRewardBasedVideoFailedToLoad(eng::Object* sender, eng::ads::AdError args);
  const std::string& unitId(const std::string& ios, const std::string& android) const;
  void applyFrameTexts();

  std::unique_ptr<eng::ads::BannerView> bannerView;
  std::unique_ptr<eng::ads::InterstitialAd> interstitial;
  std::unique_ptr<eng::ads::RewardedAd> rewardedAd;
  // Rewarded videos replaced without being destroyed: they may still report,
  // and their reports are ignored.
  std::vector<std::unique_ptr<eng::ads::RewardedAd>> replacedRewarded;
  // Destroyed ads, freed at the next frame: a replacement may be asked for
  // from inside the old ad's own event.
  std::vector<std::unique_ptr<eng::ads::AdObject>> destroyedAds;
  float elapsedTime = 0;
  int textGeneration = -1;  // the text tables the frames were last given
  bool loadBanner = true, loadInterstitial = true, loadReward = true;
};

// A button with a randomly chosen picture that opens the confirmation dialog.
class ConfirmDialogManager;
class AdsButton : public eng::Component {
 public:
  eng::Handle<ConfirmDialogManager> confirmDialogManager;
  std::vector<eng::Sprite> icons;
  eng::Handle<eng::Image> icon;
  int currentIndex = 0;

  void OnStart() override;
  void ClickAdsButton();

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("confirmDialogManager", &AdsButton::confirmDialogManager);
    d.field("icons", &AdsButton::icons);
    d.field("icon", &AdsButton::icon);
    d.click("ClickAdsButton", &AdsButton::ClickAdsButton);
  }
};

// Asks before leaving for the store's page of the maker's apps.
class ConfirmDialogManager : public eng::Component {
 public:
  // The store's developer page with the maker's developer id.
  std::string developerPageURL = "http://play.google.com/store/apps/dev?id=7130452816640393847";

  void ShowDialog(int type);
  void OpenGameURL();
  void CloseDialog();

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("developerPageURL", &ConfirmDialogManager::developerPageURL);
    d.click("OpenGameURL", &ConfirmDialogManager::OpenGameURL);
    d.click("CloseDialog", &ConfirmDialogManager::CloseDialog);
  }
};

}  // namespace game
