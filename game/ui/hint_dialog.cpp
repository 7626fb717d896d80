#include "game/ui/hint_dialog.h"

#include "engine/node.h"
#include "game/core/original_manager.h"
#include "game/core/sound_manager.h"
#include "game/services/ads_manager.h"
#include "game/ui/game_manager.h"
#include "game/ui/text_manager.h"

namespace game {

namespace {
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

void HintDialog::OnActivate() {
  setShown(confirmHintUI, true);
  setShown(hintUI, false);
  setTextShown(answerText, false);
}

void HintDialog::showHintUI() {
  setShown(confirmHintUI, false);
  setShown(hintUI, true);
}

void HintDialog::ShowHint() {
  std::vector<int> ids;
  if (OriginalManager* o = originalManager.Get()) ids = o->showHintMessage();
  const std::string hint = ids.empty() ? std::string() : TextManager::Get(ids[0]);
  const std::string answer = ids.size() >= 2 ? TextManager::Get(ids[1]) : std::string();
  if (eng::Text* t = hintText.Get()) t->text = hint;
  if (eng::Text* t = answerText.Get()) t->text = answer;
  setShown(answerButton, !answer.empty());
  moveX(closeButton, answer.empty() ? 0.0f : 180.0f);
  showHintUI();
}

void HintDialog::ShowError() {
  if (eng::Text* t = hintText.Get()) t->text = TextManager::Get(18);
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
  if (eng::Text* t = answerText.Get()) t->GetNode().SetActive(true);
}

ESCAPE_COMPONENT(HintDialog);
ESCAPE_COMPONENT(HintButton);
ESCAPE_COMPONENT(HintYesButton);
ESCAPE_COMPONENT(HintNoButton);
ESCAPE_COMPONENT(HintAnswerButton);

}  // namespace game
