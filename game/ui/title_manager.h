// The title view of a stage, the switch between title and game, the back
// key, and the title and home buttons.
#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/reflect.h"

namespace game {

// A declaration is enough for the handle in ScreenManager; the .cpp includes the full type.
class GameManager;
class ScreenManager;

// The title and game views cross-fade for this long; input goes to the new
// view at once.
inline constexpr float VIEW_CROSS_FADE = 0.25f;

// The title page and its three dialogs, four nodes switched on and off one by one. Showing or
// hiding the title closes the dialogs, so none is carried over from one view to the other. Opening
// a dialog does not close another one.
class TitleManager : public eng::Component {
 public:
  eng::Handle<eng::Node> title;
  eng::Handle<eng::Node> resetDialog;
  eng::Handle<eng::Node> optionDialog;
  eng::Handle<eng::Node> languageDialog;

  void OnStart() override;
  void ShowTitle();
  void HideTitle();
  // False without a title node; otherwise it asks the node itself and not what ShowTitle or
  // HideTitle last set.
  bool IsTitleActive() const;
  void ShowResetDialog();
  void HideResetDialog();
  void ShowOptionDialog();
  void HideOptionDialog();
  void ShowLanguageDialog();
  void HideLanguageDialog();

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("title", &TitleManager::title);
    d.field("resetDialog", &TitleManager::resetDialog);
    d.field("optionDialog", &TitleManager::optionDialog);
    d.field("languageDialog", &TitleManager::languageDialog);
  }

 private:
  void hideDialogs();
};

// Keeps one view up at a time: ShowTitle and ShowGame both hide the other view in the same call.
// It starts on the title.
class ScreenManager : public eng::Component {
 public:
  // Found by tag in OnCreate and therefore not listed in describe. A view that was not found is
  // skipped.
  eng::Handle<TitleManager> titleManager;
  eng::Handle<GameManager> gameManager;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame(float dt) override;
  void OnDestroyed() override;
  void ShowTitle();
  void ShowGame();

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
  }

 private:
  // Answers the ad that the back key asked for; HomeButton has a handler of its own.
  void onCompleteInterstitial();
};

// Components on the nodes tagged "Title" and "ScreenManager", or null.
TitleManager* FindTitleManager();
ScreenManager* FindScreenManager();

// Starts a game, or opens the reset dialog when one is already under way.
class StartButton : public eng::Component {
 public:
  eng::Handle<TitleManager> titleManager;
  eng::Handle<ScreenManager> screenManager;
  void OnCreate() override;
  void OnClicked();
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    // OnClicked is no override; a click reaches it through the name given here.
    d.click("OnClicked", &StartButton::OnClicked);
  }
};

class ContinueButton : public eng::Component {
 public:
  eng::Handle<ScreenManager> screenManager;
  void OnCreate() override;
  void OnClicked();
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.click("OnClicked", &ContinueButton::OnClicked);
  }
};

// Confirms the reset. It needs no TitleManager, since ShowGame hides the title and its dialogs.
class ResetYesButton : public eng::Component {
 public:
  eng::Handle<ScreenManager> screenManager;
  void OnCreate() override;
  void OnClicked();
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.click("OnClicked", &ResetYesButton::OnClicked);
  }
};

// Closes the reset dialog and leaves the title page and the saved data alone.
class ResetCloseButton : public eng::Component {
 public:
  eng::Handle<TitleManager> titleManager;
  void OnCreate() override;
  void OnClicked();
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.click("OnClicked", &ResetCloseButton::OnClicked);
  }
};

// Goes back to the title after an interstitial. It is the one button here that subscribes to an
// event, hence its OnDestroyed.
class HomeButton : public eng::Component {
 public:
  eng::Handle<ScreenManager> screenManager;
  void OnCreate() override;
  void OnDestroyed() override;
  void OnClicked();
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.click("OnClicked", &HomeButton::OnClicked);
  }

 private:
  void onCompleteInterstitial();
};

}  // namespace game
