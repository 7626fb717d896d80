/*
 * Gives a hint in return for a rewarded video. HintButton opens the dialog, and each activation
 * puts it back on the question page. HintYesButton subscribes to the ads manager and starts the
 * video; the result leads to ShowHint or ShowError, which fill the text, run LayOut and switch to
 * the hint page. An answer is laid out together with its hint but stays hidden until
 * HintAnswerButton shows it.
 */
#include "game/ui/hint_dialog.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/node.h"
#include "engine/text_layout.h"
#include "game/core/original_manager.h"
#include "game/core/sound_manager.h"
#include "game/services/ads_manager.h"
#include "game/ui/game_manager.h"
#include "game/ui/text_manager.h"

namespace game {

namespace {
// An empty handle is passed over, so a scene may leave out parts of the dialog.
void setShown(const eng::Handle<eng::Node>& n, bool shown) {
  if (eng::Node* node = n.Get()) node->SetActive(shown);
}
void setTextShown(const eng::Handle<eng::Text>& t, bool shown) {
  if (eng::Text* text = t.Get()) text->GetNode().SetActive(shown);
}
void moveX(const eng::Handle<eng::Node>& n, float x) {
  if (eng::Node* node = n.Get()) node->position = {x, node->position.y, 0};
}
}  // namespace

void HintDialog::OnCreate() {
  originalManager.Reset(OriginalManager::Find());
  textManager.Reset(FindTextManager());
}

HintDialog::PageLayout HintDialog::LayOut(const std::string& hint, const std::string& answer) {
  PageLayout out;
  eng::Text* h = hintText.Get();
  eng::Text* a = answerText.Get();
  eng::Node* area = textArea.Get();
  if (!h || !area) return out;
  // The sizes the scene gives, before any page stepped them down.
  if (hintFontSize_ == 0) hintFontSize_ = h->fontSize;
  if (a && answerFontSize_ == 0) answerFontSize_ = a->fontSize;
  const float width = area->size.x, room = area->size.y;
  const bool withAnswer = a && !answer.empty();
  // Reads out by reference, so each call uses the heights measured in the current step.
  auto total = [&] { return out.hintHeight + (withAnswer ? ANSWER_GAP + out.answerHeight : 0); };
  // Both sizes drop by one each step and stop at MIN_FONT_SIZE: scene sizes 30 and 26 become 26
  // and 22 at step 4, and 22 and 22 at step 8. The loop ends at the first fit or once the sizes in
  // use are at the minimum; without that second test a text too long for the area would loop
  // forever.
  for (int step = 0;; ++step) {
    out.hintSize = std::max(MIN_FONT_SIZE, hintFontSize_ - step);
    out.answerSize = std::max(MIN_FONT_SIZE, answerFontSize_ - step);
    out.hintHeight = eng::MeasureText(hint, out.hintSize, h->bold, width).height;
    out.answerHeight = withAnswer ? eng::MeasureText(answer, out.answerSize, a->bold, width).height : 0;
    out.fits = total() <= room;
    if (out.fits || (out.hintSize == MIN_FONT_SIZE && (!withAnswer || out.answerSize == MIN_FONT_SIZE))) break;
  }
  // Centres the pair in the area. With the area at y 0 and 400 high, a hint of 100 and an answer
  // of 60 total 178 with the gap, so top is 89, the hint's centre 39 and the answer's -59. For
  // texts that do not fit, min() keeps the start at the area's top edge and lets them run out
  // below.
  const float top = area->position.y + std::min(total(), room) / 2;
  h->fontSize = out.hintSize;
  h->GetNode().size = {width, out.hintHeight};
  h->GetNode().position = {area->position.x, top - out.hintHeight / 2, 0};
  if (a) {
    a->fontSize = out.answerSize;
    a->GetNode().size = {width, out.answerHeight};
    a->GetNode().position = {area->position.x, top - out.hintHeight - ANSWER_GAP - out.answerHeight / 2, 0};
  }
  if (!out.fits) eng::LogInfo("hint page: the texts do not fit even at size {}", MIN_FONT_SIZE);
  return out;
}

// Hides the answer too, so one revealed on an earlier visit does not show beside a new hint.
void HintDialog::OnActivate() {
  setShown(confirmHintUI, true);
  setShown(hintUI, false);
  setTextShown(answerText, false);
}

void HintDialog::showHintUI() {
  setShown(confirmHintUI, false);
  setShown(hintUI, true);
}

// The first id is the hint, the second, if present, its answer. Without an answer its button is
// hidden and the close button moves to the middle; with one the close button moves aside to 180.
// LayOut measures the strings themselves, so it can run before the page is shown.
void HintDialog::ShowHint() {
  std::vector<int> ids;
  if (OriginalManager* o = originalManager.Get()) ids = o->showHintMessage();
  const std::string hint = ids.empty() ? std::string() : TextManager::Get(ids[0]);
  const std::string answer = ids.size() >= 2 ? TextManager::Get(ids[1]) : std::string();
  if (eng::Text* t = hintText.Get()) t->text = hint;
  if (eng::Text* t = answerText.Get()) t->text = answer;
  LayOut(hint, answer);
  setShown(answerButton, !answer.empty());
  moveX(closeButton, answer.empty() ? 0.0f : 180.0f);
  showHintUI();
}

// The message takes the hint's place. The answer button is hidden here because an earlier ShowHint
// may have left it on.
void HintDialog::ShowError() {
  const std::string error = TextManager::Get(18);
  if (eng::Text* t = hintText.Get()) t->text = error;
  LayOut(error, {});
  showHintUI();
  setShown(answerButton, false);
  moveX(closeButton, 0);
}

void HintButton::OnCreate() { hintImage.Reset(GetNode().GetComponent<eng::Image>()); }

void HintButton::OnStart() {
  if (eng::Image* img = hintImage.Get()) img->enabled = true;
}

void HintButton::OnClicked() {
  SoundManager::Play("button");
  GameManager::Instance().ShowHintDialog();
}

void HintButton::SetEnabled(bool enabled) {
  if (auto* b = GetNode().GetComponent<eng::Button>()) b->interactable = enabled;
}

void HintYesButton::OnClicked() {
  SoundManager::Play("button");
  AdsManager& ads = AdsManager::Instance();
  // Subscribed before the video is requested, so a result reported during that call is not missed.
  ads.OnCompleteReward.Add(this, &HintYesButton::onComplete);
  ads.ShowRewardBasedVideo();
}

void HintYesButton::onComplete(bool rewarded) {
  if (HintDialog* d = hintDialog.Get()) {
    if (rewarded)
      d->ShowHint();
    else
      d->ShowError();
  }
  // Done for either result, so that a later video does not change this dialog without a new click.
  if (AdsManager::Exists()) AdsManager::Instance().OnCompleteReward.Remove(this, &HintYesButton::onComplete);
}

void HintYesButton::OnDestroyed() {
  // A video closed early leaves the handler subscribed on the cross-scene
  // ads manager; it must not outlive this scene.
  if (AdsManager::Exists()) AdsManager::Instance().OnCompleteReward.RemoveAll(this);
}

void HintNoButton::OnClicked() {
  SoundManager::Play("cancel");
  GameManager::Instance().HideHintDialog();
}

void HintAnswerButton::OnClicked() {
  SoundManager::Play("button");
  // ShowHint has already filled and placed the text, so showing its node is enough.
  if (eng::Text* t = answerText.Get()) t->GetNode().SetActive(true);
}

ESCAPE_COMPONENT(HintDialog);
ESCAPE_COMPONENT(HintButton);
ESCAPE_COMPONENT(HintYesButton);
ESCAPE_COMPONENT(HintNoButton);
ESCAPE_COMPONENT(HintAnswerButton);

}  // namespace game
