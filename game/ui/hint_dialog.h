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
  // Below this a hint is no longer comfortable to read on a phone.
  static constexpr int MIN_FONT_SIZE = 22;
  static constexpr float ANSWER_GAP = 18;  // between the hint and the answer

  // How the page was laid out (the measured heights, in canvas units).
  struct PageLayout {
    bool fits = true;
    int hintSize = 0, answerSize = 0;
    float hintHeight = 0, answerHeight = 0;
  };

  eng::Handle<eng::Node> confirmHintUI;
  eng::Handle<eng::Node> hintUI;
  eng::Handle<eng::Text> hintText;
  eng::Handle<eng::Text> answerText;
  eng::Handle<eng::Node> answerButton;
  eng::Handle<eng::Node> closeButton;
  // Where the hint and the answer may go: under the title, above the
  // buttons (a node of the hint page, the texts' parent).
  eng::Handle<eng::Node> textArea;
  eng::Handle<OriginalManager> originalManager;
  eng::Handle<EscapeTextManager> textManager;

  void OnCreate() override;
  void OnActivate() override;
  void ShowHint();
  void ShowError();
  // Lays hint and answer out from their measured text inside textArea: the
  // answer below the hint, the pair centred, both at their scene sizes or
  // stepped down together as far as MIN_FONT_SIZE until they fit.
  PageLayout LayOut(const std::string& hint, const std::string& answer);

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("confirmHintUI", &HintDialog::confirmHintUI);
    d.field("hintUI", &HintDialog::hintUI);
    d.field("hintText", &HintDialog::hintText);
    d.field("answerText", &HintDialog::answerText);
    d.field("answerButton", &HintDialog::answerButton);
    d.field("closeButton", &HintDialog::closeButton);
    d.field("textArea", &HintDialog::textArea);
  }

 protected:
  void showHintUI();

 private:
  int hintFontSize_ = 0, answerFontSize_ = 0;  // as the scene sets them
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
