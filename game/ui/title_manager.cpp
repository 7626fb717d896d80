/*
 * Switches a stage between its title view and its game view, and leads the buttons and the back
 * key to that switch. ScreenManager and the buttons look their partners up by tag in OnCreate,
 * keep them in handles and test the handle at every use. The way back to the title goes through an
 * interstitial: the caller subscribes to OnCompleteInterstitial, asks for the ad, and shows the
 * title from the callback. The saved game-started flag decides whether Start opens the game or
 * first asks about a reset.
 */
#include "game/ui/title_manager.h"

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/ui.h"
#include "game/core/data_manager.h"
#include "game/core/sound_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/platform_branch.h"
#include "game/ui/game_manager.h"
#include "game/ui/screen_fader.h"

namespace game {

namespace {
// Null both when no node has the tag and when the tagged node has no T.
template <class T>
T* onTagged(const char* tag) {
  eng::Node* n = eng::Engine::Get().FindWithTag(tag);
  return n ? n->GetComponent<T>() : nullptr;
}
// An unset handle is skipped, so a title without one of the dialogs still works.
void setShown(const eng::Handle<eng::Node>& n, bool shown) {
  if (eng::Node* node = n.Get()) node->SetActive(shown);
}
}  // namespace

TitleManager* FindTitleManager() { return onTagged<TitleManager>("Title"); }
ScreenManager* FindScreenManager() { return onTagged<ScreenManager>("ScreenManager"); }

// --- TitleManager ------------------------------------------------------------------

void TitleManager::OnStart() {
  if (ScreenFader::Exists()) ScreenFader::Instance().FadeIn();
  ShowTitle();
}

void TitleManager::hideDialogs() {
  setShown(resetDialog, false);
  setShown(optionDialog, false);
  setShown(languageDialog, false);
}

void TitleManager::ShowTitle() {
  setShown(title, true);
  hideDialogs();
}

// The three dialogs are siblings of the title page in the prefab: they go
// with it, or the reset dialog would stay over the game its Yes opened.
void TitleManager::HideTitle() {
  setShown(title, false);
  hideDialogs();
}
bool TitleManager::IsTitleActive() const { return title && title->ActiveInHierarchy(); }
void TitleManager::ShowResetDialog() { setShown(resetDialog, true); }
void TitleManager::HideResetDialog() { setShown(resetDialog, false); }
void TitleManager::ShowOptionDialog() { setShown(optionDialog, true); }
void TitleManager::HideOptionDialog() { setShown(optionDialog, false); }
void TitleManager::ShowLanguageDialog() { setShown(languageDialog, true); }
void TitleManager::HideLanguageDialog() { setShown(languageDialog, false); }

// --- ScreenManager -----------------------------------------------------------------

void ScreenManager::OnCreate() {
  titleManager.Reset(FindTitleManager());
  gameManager.Reset(onTagged<GameManager>("Game"));
}

void ScreenManager::OnStart() { ShowTitle(); }

void ScreenManager::ShowTitle() {
  // Asked for before the views change, the reverse of ShowGame, where the room's own cross-fade
  // has to come first.
  eng::Engine::Get().CrossFade(VIEW_CROSS_FADE);
  if (TitleManager* t = titleManager.Get()) t->ShowTitle();
  if (GameManager* g = gameManager.Get()) g->HideGame();
}

void ScreenManager::ShowGame() {
  if (TitleManager* t = titleManager.Get()) t->HideTitle();
  if (GameManager* g = gameManager.Get()) g->ShowGame();
  // After the first room's own, shorter one.
  eng::Engine::Get().CrossFade(VIEW_CROSS_FADE);
}

namespace {
// Between HideUI and ShowUI (a frame animation plays): the inventory's panel
// group is off only then; an item close-up leaves it on.
bool inputBlocked(GameManager& g) {
  // Without a panel group, input counts as not blocked.
  eng::PanelGroup* items = g.itemDialogCanvasGroup.Get();
  return items && !items->interactable;
}
}  // namespace

void ScreenManager::OnFrame(float dt) {
  if (!HasBackKey() || !eng::Engine::Get().GetInput().BackPressed()) return;
  TitleManager* t = titleManager.Get();
  GameManager* g = gameManager.Get();
  // The dialogs are not looked at: the title stays active under them, so the back key quits with a
  // dialog open too.
  if (t && t->IsTitleActive()) {
    eng::Engine::Get().Quit();
  } else if (g && g->IsGameActive()) {
    // Leaving now would hide the room under a running animation and stop it
    // before its end handler (an ending would never record its clear).
    if (inputBlocked(*g)) return;
    AdsManager& ads = AdsManager::Instance();
    // Subscribed before the ad is asked for: with no interstitial loaded, the callback runs before
    // ShowInterstitial returns, and a later subscription would miss it.
    ads.OnCompleteInterstitial.Add(this, &ScreenManager::onCompleteInterstitial);
    ads.ShowInterstitial();
  }
}

void ScreenManager::onCompleteInterstitial() {
  ShowTitle();
  // One press is good for one callback. If the subscription stayed, the next interstitial, such as
  // one started by the home button, would run this handler again.
  if (AdsManager::Exists()) AdsManager::Instance().OnCompleteInterstitial.Remove(this, &ScreenManager::onCompleteInterstitial);
}

void ScreenManager::OnDestroyed() {
  // A subscription may still be waiting for its ad when the component goes; left in the event, it
  // would point at a destroyed object. Exists is asked first because the manager may be gone
  // already.
  if (AdsManager::Exists()) AdsManager::Instance().OnCompleteInterstitial.RemoveAll(this);
}

// --- Buttons -----------------------------------------------------------------------

void StartButton::OnCreate() {
  titleManager.Reset(FindTitleManager());
  screenManager.Reset(FindScreenManager());
}

void StartButton::OnClicked() {
  SoundManager::Play("button");
  DataManager& data = DataManager::Instance();
  // A started game is not touched here: the reset dialog opens, and ResetYesButton does the
  // clearing.
  if (data.LoadGameStarted()) {
    if (TitleManager* t = titleManager.Get()) t->ShowResetDialog();
    return;
  }
  // Saved before the game opens, so the next press of Start finds the flag and asks first.
  data.SaveGameStarted(true);
  if (ScreenManager* s = screenManager.Get()) s->ShowGame();
}

void ContinueButton::OnCreate() { screenManager.Reset(FindScreenManager()); }

// Opens the game on the saved data as it stands, without reading the started flag.
void ContinueButton::OnClicked() {
  SoundManager::Play("button");
  if (ScreenManager* s = screenManager.Get()) s->ShowGame();
}

void ResetYesButton::OnCreate() { screenManager.Reset(FindScreenManager()); }

void ResetYesButton::OnClicked() {
  SoundManager::Play("button");
  // The data is cleared before the switch, so the game view is shown after the reset and not over
  // the old progress.
  DataManager::Instance().ResetData();
  if (ScreenManager* s = screenManager.Get()) s->ShowGame();
}

void ResetCloseButton::OnCreate() { titleManager.Reset(FindTitleManager()); }

void ResetCloseButton::OnClicked() {
  SoundManager::Play("cancel");
  if (TitleManager* t = titleManager.Get()) t->HideResetDialog();
}

void HomeButton::OnCreate() { screenManager.Reset(FindScreenManager()); }

void HomeButton::OnClicked() {
  SoundManager::Play("button");
  AdsManager& ads = AdsManager::Instance();
  // The same order as for the back key: subscribe, then show, since the answer can come within the
  // call.
  ads.OnCompleteInterstitial.Add(this, &HomeButton::onCompleteInterstitial);
  ads.ShowInterstitial();
}

void HomeButton::onCompleteInterstitial() {
  if (ScreenManager* s = screenManager.Get()) s->ShowTitle();
  if (AdsManager::Exists()) AdsManager::Instance().OnCompleteInterstitial.Remove(this, &HomeButton::onCompleteInterstitial);
}

void HomeButton::OnDestroyed() {
  if (AdsManager::Exists()) AdsManager::Instance().OnCompleteInterstitial.RemoveAll(this);
}

ESCAPE_COMPONENT(TitleManager);
ESCAPE_COMPONENT(ScreenManager);
ESCAPE_COMPONENT(StartButton);
ESCAPE_COMPONENT(ContinueButton);
ESCAPE_COMPONENT(ResetYesButton);
ESCAPE_COMPONENT(ResetCloseButton);
ESCAPE_COMPONENT(HomeButton);

}  // namespace game
