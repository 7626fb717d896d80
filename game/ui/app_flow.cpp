#include "game/ui/app_flow.h"

#include <memory>

#include "engine/consent.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "game/core/save_store_manager.h"
#include "game/core/sound_manager.h"
#include "game/rooms/escape_game_utils.h"
#include "game/services/ads_manager.h"
#include "game/ui/screen_fader.h"
#include "game/ui/text_manager.h"
#include "game/ui/timed_note.h"

namespace game {

using eng::consent::ConsentInformation;
using eng::consent::ConsentState;

// The dialog speaks the player's language: its words are ids 47 to 55 and 9
// of the common table, the English ones standing where a table lacks them.
eng::Sequence EscapeGameUtils::ShowGDPRConsentDialogAndWait() {
  eng::consent::ConsentDialog dialog;
  eng::consent::ConsentTexts texts;
  texts.title = TextManager::GetOr(47, texts.title);
  texts.on = TextManager::GetOr(54, texts.on);
  texts.off = TextManager::GetOr(55, texts.off);
  texts.close = TextManager::GetOr(9, texts.close);
  dialog.SetTexts(std::move(texts));
  dialog.AddToggleSection(GDPR_CONSENT, TextManager::GetOr(48, "Ads Personalization"),
                          TextManager::GetOr(49,
                                             "When enabled, you'll see ads that are more relevant to you. Otherwise, "
                                             "you will still receive ads, but they will no longer be tailored toward "
                                             "you."),
                          true);
  // The ads SDK's provider, the two partner networks in the order the ads
  // manager sets their consent, then the maker's own page.
  AdsManager& ads = AdsManager::Instance();
  dialog.AddPrivacyPolicies({{TextManager::GetOr(50, "Ads SDK"), ads.sdkPrivacyPolicyURL},
                             {TextManager::GetOr(51, "Partner A"), ads.partnerAPrivacyPolicyURL},
                             {TextManager::GetOr(52, "Partner B"), ads.partnerBPrivacyPolicyURL},
                             {TextManager::GetOr(53, "Our games"), ads.makerPrivacyPolicyURL}});
  return dialog.ShowAndWait();
}

// --- LoadingSceneManager -----------------------------------------------------------

void LoadingSceneManager::OnStart() { StartSequence(startSequence()); }

eng::Sequence LoadingSceneManager::startSequence() {
  if (ConsentInformation::RegulationApplies() &&
      ConsentInformation::GetState(EscapeGameUtils::GDPR_CONSENT) == ConsentState::Unknown)
    co_await EscapeGameUtils::ShowGDPRConsentDialogAndWait();
  AdsManager::Instance().InitializeAds();
  std::shared_ptr<eng::LoadOperation> op = eng::Engine::Get().Scenes().LoadAsync(sceneIndex);
  // A named awaiter: GCC 12 frees a temporary's captures twice.
  eng::WaitUntil loaded{[op] { return op->isDone; }};
  co_await loaded;
}

// --- Stage select ----------------------------------------------------------------------

void StageSelectManager::OnStart() {
  if (ScreenFader::Exists()) ScreenFader::Instance().FadeIn();
}

void StageSelectButton::OnStart() { ShowMark(); }

std::string StageSelectButton::Key() const {
  if (!titleKey.empty()) return titleKey;
  const eng::Text* t = titleText.Get();
  return t ? t->text : std::string();
}

void StageSelectButton::ShowMark() {
  if (!titleText && titleKey.empty()) return;
  const bool cleared = SaveStoreManager::Load<bool>(Key(), COLLECTION_FILE, false);
  if (eng::Image* img = clearImage.Get()) img->sprite = cleared ? checkOnSprite : checkOffSprite;
}

void StageSelectButton::OnClicked() {
  SoundManager::Play("button");
  // A card for a stage that is not in this build would fade out into a
  // failed load and leave the player on a black screen.
  const auto& builds = eng::Engine::Get().Scenes().BuildList();
  if (sceneIndex < 0 || sceneIndex >= static_cast<int>(builds.size())) {
    eng::LogInfo("stage select: no scene at build index {}", sceneIndex);
    if (TimedNote* note = lockedNote.Get()) note->Show();
    return;
  }
  if (!ScreenFader::Exists()) {
    OnEndCallback();
    return;
  }
  eng::Handle<StageSelectButton> self(this);
  ScreenFader::Instance().FadeOut([self] {
    if (StageSelectButton* b = self.Get()) b->OnEndCallback();
  });
}

void StageSelectButton::OnEndCallback() { eng::Engine::Get().Scenes().Load(sceneIndex); }

// --- OptionDialog ------------------------------------------------------------------------

void OptionDialog::OnStart() {
  if (eng::Node* b = adsSettingsButton.Get()) b->SetActive(ConsentInformation::RegulationApplies());
}

void OptionDialog::ClickAdsSettings() { StartSequence(adsSettingsSequence()); }

eng::Sequence OptionDialog::adsSettingsSequence() {
  co_await EscapeGameUtils::ShowGDPRConsentDialogAndWait();
  AdsManager::Instance().RequestAllAds();
}

ESCAPE_COMPONENT(LoadingSceneManager);
ESCAPE_COMPONENT(StageSelectManager);
ESCAPE_COMPONENT(StageSelectButton);
ESCAPE_COMPONENT(OptionDialog);

}  // namespace game
