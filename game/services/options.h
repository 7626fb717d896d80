// Small services around play: the sound switch, the option dialog's
// buttons, the review prompt and the link buttons.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/reflect.h"
#include "engine/ui.h"

namespace game {

// A forward declaration is enough here, as the header only names the type in a handle.
class TitleManager;

// A tap flips the stored sound-off value and applies it to the whole engine, not just to this
// button. OnStart applies the stored value too, so a scene with this button begins with the saved
// mute state.
class SoundButton : public eng::Component {
 public:
  eng::Sprite enableSprite;
  eng::Sprite disableSprite;
  // Filled in OnCreate from the image on the same node and not described as a field; if there is
  // none, muting still works and only the picture stays unchanged.
  eng::Handle<eng::Image> buttonImage;

  void OnCreate() override;
  void OnStart() override;
  void OnClicked();

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("enableSprite", &SoundButton::enableSprite);
    d.field("disableSprite", &SoundButton::disableSprite);
    d.click("OnClicked", &SoundButton::OnClicked);
  }

 private:
  // Takes the sound-off sense: true picks disableSprite and mutes.
  void changeSoundSettings(bool isSoundOff);
};

// The hot-spot reveal option's switch (in the options and help dialogs):
// shows the stored state each time it is shown, flips and saves it on a tap.
class HotSpotRevealButton : public eng::Component {
 public:
  eng::Sprite onSprite;
  eng::Sprite offSprite;
  // Looked up on the button's own node in OnCreate, before show needs it.
  eng::Handle<eng::Image> buttonImage;

  void OnCreate() override;
  void OnActivate() override;
  void OnClicked();

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("onSprite", &HotSpotRevealButton::onSprite);
    d.field("offSprite", &HotSpotRevealButton::offSprite);
    d.click("OnClicked", &HotSpotRevealButton::OnClicked);
  }

 private:
  // Changes only the picture; saving the option is left to OnClicked.
  void show(bool on);
};

// Opens the option dialog through the title manager found in OnCreate; when none was found, a tap
// only plays the sound.
class OptionsOpenButton : public eng::Component {
 public:
  eng::Handle<TitleManager> titleManager;
  void OnCreate() override;
  void OnStart() override;
  void OnClicked();
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.click("OnClicked", &OptionsOpenButton::OnClicked);
  }
};

class OptionsCloseButton : public eng::Component {
 public:
  // The node that a tap deactivates; an empty handle leaves just the cancel sound.
  eng::Handle<eng::Node> optionDialog;
  void OnClicked();
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("optionDialog", &OptionsCloseButton::optionDialog);
    d.click("OnClicked", &OptionsCloseButton::OnClicked);
  }
};

// Asks GameManager to show the review dialog, which ReviewYesButton and ReviewNoButton then
// answer.
class ReviewButton : public eng::Component {
 public:
  void Clicked();
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.click("Clicked", &ReviewButton::Clicked);
  }
};

// Opens the store page built from the running app's own id, so no address has to be set per game.
class ReviewYesButton : public eng::Component {
 public:
  void Clicked();
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.click("Clicked", &ReviewYesButton::Clicked);
  }
};

// Hides the review dialog through GameManager, the counterpart of ReviewButton.
class ReviewNoButton : public eng::Component {
 public:
  void Clicked();
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.click("Clicked", &ReviewNoButton::Clicked);
  }
};

class OtherAppButton : public eng::Component {
 public:
  void OnClicked();
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("androidURL", &OtherAppButton::androidURL);
    d.field("iosURL", &OtherAppButton::iosURL);
    d.click("OnClicked", &OtherAppButton::OnClicked);
  }

 protected:
  // The Android store's developer page of the maker, and its iOS page.
  std::string androidURL = "http://play.google.com/store/apps/dev?id=7130452816640393847";
  // Used only when the platform name is iOS; macOS and the desktop build take androidURL.
  std::string iosURL = "https://apps.apple.com/developer/id1234567890";
};

// Opens the address of the first entry whose Language equals the system language, or of the
// defaultIndex entry when none matches.
class OpenURLButton : public eng::Component {
 public:
  // One language's pair of addresses; either may be empty, and then a tap on that platform opens
  // nothing.
  struct URLData {
    std::string Language;  // the platform's system-language name
    std::string AndroidURL;
    std::string IosURL;
    template <class D>
    static void describe(D& d) {
      d.name("URLData");
      d.field("Language", &URLData::Language);
      d.field("AndroidURL", &URLData::AndroidURL);
      d.field("IosURL", &URLData::IosURL);
    }
  };
  using URLList = std::vector<URLData>;

  // Index into urlList, used only when no language matches; a value outside the list means no
  // fallback.
  int defaultIndex = 0;
  // Searched from the front, so of two entries with the same Language the second is never reached.
  URLList urlList;

  void OnClicked();
  std::string getURL(const URLData& data) const;

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("defaultIndex", &OpenURLButton::defaultIndex);
    d.field("urlList", &OpenURLButton::urlList);
    d.click("OnClicked", &OpenURLButton::OnClicked);
  }
};

}  // namespace game

namespace game {

// Shows or hides a dialog node (the donate dialog of the stage select).
class ShowNodeButton : public eng::Component {
 public:
  // Shared by Show and Hide, so one component can serve both an opening and a closing click.
  eng::Handle<eng::Node> target;
  void Show();
  void Hide();
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("target", &ShowNodeButton::target);
    d.click("Show", &ShowNodeButton::Show);
    d.click("Hide", &ShowNodeButton::Hide);
  }
};

}  // namespace game
