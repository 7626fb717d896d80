// Tells the player in words when progress cannot be saved (a full or
// read-only storage): once when saving first fails, and once more when it
// works again. Play goes on from memory meanwhile and every later tap tries
// again. Kept across scene loads like the screen fader, so one failure is
// told once however many scenes follow; a copy a later scene brings along
// removes itself. The notice never catches a tap.
#pragma once

#include "engine/object.h"
#include "engine/ui.h"
#include "game/core/scene_singleton.h"

namespace game {

class SaveNotice : public SceneSingleton<SaveNotice> {
 public:
  eng::Handle<eng::PanelGroup> canvasGroup;  // faded in and out
  eng::Handle<eng::Text> text;
  eng::Handle<eng::Node> failedBadge;     // shown with the failure, optional
  eng::Handle<eng::Node> recoveredBadge;  // shown with the recovery, optional
  int failedTextId = 0;     // progress cannot be saved
  int recoveredTextId = 0;  // progress is saved again
  float showSeconds = 5;

  void OnStart() override;
  void OnFrame(float dt) override;
  // The id of the text on show, or 0.
  int ShownTextId() const { return shownFor_ >= 0 ? shownId_ : 0; }

  template <class D>
  static void describe(D& d) {
    d.template base<SceneSingleton<SaveNotice>>();
    d.field("canvasGroup", &SaveNotice::canvasGroup);
    d.field("text", &SaveNotice::text);
    d.field("failedBadge", &SaveNotice::failedBadge);
    d.field("recoveredBadge", &SaveNotice::recoveredBadge);
    d.field("failedTextId", &SaveNotice::failedTextId);
    d.field("recoveredTextId", &SaveNotice::recoveredTextId);
    d.field("showSeconds", &SaveNotice::showSeconds);
  }

 private:
  static constexpr float FADE_IN_SECONDS = 0.25f;
  static constexpr float FADE_OUT_SECONDS = 0.5f;

  void show(bool failed);
  void setAlpha(float alpha);

  bool toldFailing_ = false;
  int shownId_ = 0;
  float shownFor_ = -1;  // seconds on show; negative while hidden
};

}  // namespace game
