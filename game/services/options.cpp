/*
 * Implements the handlers of the option, review and link buttons. The two switches keep their
 * state in DataManager: a tap reads the stored value, flips it, saves it and updates the picture,
 * so the button itself holds no copy. The dialog buttons play a sound and show or hide a node
 * directly or through TitleManager or GameManager. The link buttons choose an address by platform,
 * and OpenURLButton by system language first.
 */
#include "game/services/options.h"

#include "engine/engine.h"
#include "engine/platform.h"
#include "engine/sound.h"
#include "game/core/data_manager.h"
#include "game/core/sound_manager.h"
#include "game/services/platform_branch.h"
#include "game/ui/game_manager.h"
#include "game/ui/title_manager.h"

namespace game {

void SoundButton::OnCreate() { buttonImage.Reset(GetNode().GetComponent<eng::Image>()); }

// The stored value means sound off: true mutes the engine and shows disableSprite.
void SoundButton::OnStart() { changeSoundSettings(DataManager::Instance().LoadSoundSetting()); }

void SoundButton::OnClicked() {
  // Played before the setting flips, so the tap sound starts under the old mute state.
  SoundManager::Play("button");
  DataManager& data = DataManager::Instance();
  const bool isSoundOff = !data.LoadSoundSetting();
  data.SaveSoundSetting(isSoundOff);
  changeSoundSettings(isSoundOff);
}

void SoundButton::changeSoundSettings(bool isSoundOff) {
  if (eng::Image* img = buttonImage.Get()) img->sprite = isSoundOff ? disableSprite : enableSprite;
  eng::Engine::Get().Sound().SetMuted(isSoundOff);
}

void HotSpotRevealButton::OnCreate() { buttonImage.Reset(GetNode().GetComponent<eng::Image>()); }

// Reading the stored value on each activation keeps several copies of this switch in agreement
// after one of them was tapped.
void HotSpotRevealButton::OnActivate() { show(DataManager::Instance().LoadHotSpotReveal()); }

void HotSpotRevealButton::OnClicked() {
  SoundManager::Play("button");
  DataManager& data = DataManager::Instance();
  const bool on = !data.LoadHotSpotReveal();
  data.SaveHotSpotReveal(on);
  show(on);
}

void HotSpotRevealButton::show(bool on) {
  if (eng::Image* img = buttonImage.Get()) img->sprite = on ? onSprite : offSprite;
}

void OptionsOpenButton::OnCreate() { titleManager.Reset(FindTitleManager()); }
// The button hides its own node at start, so it has to be activated from elsewhere before it can
// be tapped.
void OptionsOpenButton::OnStart() { GetNode().SetActive(false); }

void OptionsOpenButton::OnClicked() {
  SoundManager::Play("button");
  if (TitleManager* t = titleManager.Get()) t->ShowOptionDialog();
}

void OptionsCloseButton::OnClicked() {
  SoundManager::Play("cancel");
  if (eng::Node* n = optionDialog.Get()) n->SetActive(false);
}

void ReviewButton::Clicked() {
  SoundManager::Play("button");
  GameManager::Instance().ShowReviewDialog();
}

void ReviewYesButton::Clicked() {
  SoundManager::Play("button");
  OpenURL("market://details?id=" + eng::Engine::Get().GetPlatform().AppId());
}

void ReviewNoButton::Clicked() {
  SoundManager::Play("cancel");
  GameManager::Instance().HideReviewDialog();
}

void OtherAppButton::OnClicked() {
  const std::string& url = IsIOSPlayer() ? iosURL : androidURL;
  if (!url.empty()) OpenURL(url);
}

std::string OpenURLButton::getURL(const URLData& data) const { return IsIOSPlayer() ? data.IosURL : data.AndroidURL; }

void OpenURLButton::OnClicked() {
  SoundManager::Play("button");
  const std::string system = eng::Engine::Get().GetPlatform().SystemLanguage();
  std::string url;
  // Kept apart from url: a matching language whose address is empty ends the search and does not
  // fall back to the default entry.
  bool matched = false;
  for (const URLData& data : urlList)
    if (data.Language == system) {
      url = getURL(data);
      matched = true;
      break;
    }
  // With two entries a defaultIndex of 0 or 1 is used, while -1 or 2 leaves url empty and the tap
  // opens nothing.
  if (!matched && defaultIndex >= 0 && defaultIndex < static_cast<int>(urlList.size()))
    url = getURL(urlList[defaultIndex]);
  // An empty address has nothing to open.
  if (!url.empty()) OpenURL(url);
}

void ShowNodeButton::Show() {
  SoundManager::Play("button");
  if (eng::Node* n = target.Get()) n->SetActive(true);
}

void ShowNodeButton::Hide() {
  SoundManager::Play("cancel");
  if (eng::Node* n = target.Get()) n->SetActive(false);
}

ESCAPE_COMPONENT(ShowNodeButton);
ESCAPE_COMPONENT(SoundButton);
ESCAPE_COMPONENT(HotSpotRevealButton);
ESCAPE_COMPONENT(OptionsOpenButton);
ESCAPE_COMPONENT(OptionsCloseButton);
ESCAPE_COMPONENT(ReviewButton);
ESCAPE_COMPONENT(ReviewYesButton);
ESCAPE_COMPONENT(ReviewNoButton);
ESCAPE_COMPONENT(OtherAppButton);
ESCAPE_COMPONENT(OpenURLButton);

}  // namespace game
