// The hint dialog: a question page (watch a video?) and a hint page with the
// hint for the current progress and, for most steps, an answer button.
#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/reflect.h"
#include "engine/ui.h"

namespace game {

class OriginalManager;
class EscapeTextManager;

class HintDialog : public eng::Component {
 public:
  eng::Handle<eng::Node> confirmHintUI;
  eng::Handle<eng::Node> hintUI;
  eng::Handle<eng::Text> hintText;
  eng::Handle<eng::Text> answerText;
  eng::Handle<eng::Node> answerButton;
  eng::Handle<eng::Node> closeButton;
  eng::Handle<OriginalManager> originalManager;
  eng::Handle<EscapeTextManager> textManager;

  void OnCreate() override;
  void OnActivate() override;
  void ShowHint();
  void ShowError();

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("confirmHintUI", &HintDialog::confirmHintUI);
    d.field("hintUI", &HintDialog::hintUI);
    d.field("hintText", &HintDialog::hintText);
    d.field("answerText", &HintDialog::answerText);
    d.field("answerButton", &HintDialog::answerButton);
    d.field("closeButton", &HintDialog::closeButton);
  }

 protected:
  void showHintUI();
};

class HintButton : public eng::Component {
 public:
  eng::Handle<eng::Image> hintImage;
  void OnCreate() override;
  void OnStart() override;
  void OnClicked();
  void SetEnabled(bool enabled);
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.click("OnClicked", &HintButton::OnClicked);
  }
};

class HintYesButton : public eng::Component {
 public:
  eng::Handle<HintDialog> hintDialog;
  void OnClicked();
  void OnDestroyed() override;
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("hintDialog", &HintYesButton::hintDialog);
    d.click("OnClicked", &HintYesButton::OnClicked);
  }

 private:
  void onComplete(bool rewarded);
};

class HintNoButton : public eng::Component {
 public:
  void OnClicked();
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.click("OnClicked", &HintNoButton::OnClicked);
  }
};

class HintAnswerButton : public eng::Component {
 public:
  eng::Handle<eng::Text> answerText;
  void OnClicked();
  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("answerText", &HintAnswerButton::answerText);
    d.click("OnClicked", &HintAnswerButton::OnClicked);
  }
};

}  // namespace game
