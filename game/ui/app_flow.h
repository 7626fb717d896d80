// Outside the stages: the loading scene, the stage-select scene and the
// options dialog's consent button.
#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/reflect.h"
#include "engine/sequence.h"
#include "engine/ui.h"

namespace game {

class LoadingSceneManager : public eng::Component {
 public:
  int sceneIndex = 1;  // the stage-select scene
  void OnStart() override;
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("sceneIndex", &LoadingSceneManager::sceneIndex);
  }

 private:
  eng::Sequence startSequence();
};

class StageSelectManager : public eng::Component {
 public:
  void OnStart() override;
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
  }
};

class TimedNote;

class StageSelectButton : public eng::Component {
 public:
  int sceneIndex = 0;
  eng::Handle<eng::Text> titleText;
  // The key of the stage's cleared mark in "Collection" where the card
  // shows a translated name; empty: the title text's text is the key.
  std::string titleKey;
  eng::Sprite checkOnSprite;
  eng::Sprite checkOffSprite;
  eng::Handle<eng::Image> clearImage;
  // Shown when the card has no stage behind it (may be absent).
  eng::Handle<TimedNote> lockedNote;

  void OnStart() override;
  void OnClicked();
  void OnEndCallback();
  // The mark of the stage's stored clear (the start hook does it too).
  void ShowMark();
  std::string Key() const;

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("sceneIndex", &StageSelectButton::sceneIndex);
    d.field("titleText", &StageSelectButton::titleText);
    d.field("titleKey", &StageSelectButton::titleKey);
    d.field("checkOnSprite", &StageSelectButton::checkOnSprite);
    d.field("checkOffSprite", &StageSelectButton::checkOffSprite);
    d.field("clearImage", &StageSelectButton::clearImage);
    d.field("lockedNote", &StageSelectButton::lockedNote);
    d.click("OnClicked", &StageSelectButton::OnClicked);
  }
};

class OptionDialog : public eng::Component {
 public:
  eng::Handle<eng::Node> adsSettingsButton;
  void OnStart() override;
  void ClickAdsSettings();
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("adsSettingsButton", &OptionDialog::adsSettingsButton);
    d.click("ClickAdsSettings", &OptionDialog::ClickAdsSettings);
  }

 private:
  eng::Sequence adsSettingsSequence();
};

}  // namespace game
