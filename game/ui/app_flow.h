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

class StageSelectButton : public eng::Component {
 public:
  int sceneIndex = 0;
  eng::Handle<eng::Text> titleText;
  eng::Sprite checkOnSprite;
  eng::Sprite checkOffSprite;
  eng::Handle<eng::Image> clearImage;

  void OnStart() override;
  void OnClicked();
  void OnEndCallback();

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("sceneIndex", &StageSelectButton::sceneIndex);
    d.field("titleText", &StageSelectButton::titleText);
    d.field("checkOnSprite", &StageSelectButton::checkOnSprite);
    d.field("checkOffSprite", &StageSelectButton::checkOffSprite);
    d.field("clearImage", &StageSelectButton::clearImage);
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
