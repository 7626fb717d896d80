// The lark in its loft, the end of the stage: fed, it sings and gives up the
// front-door key, and the stage is marked cleared.
#pragma once

#include "engine/object.h"
#include "game/core/original_manager.h"
#include "game/rooms/use_after_talk_manager.h"

namespace game {

class Lark_03_02_01_01_01_Manager : public UseAfterTalkManager {
 public:
  void OnCreate() override;
  void OnActivate() override;

  template <class D>
  static void describe(D& d) {
    d.template base<UseAfterTalkManager>();
  }

 protected:
  void UseItem(EventButton* eventButton) override;
  void OnAnimeEnd() override;

  eng::Handle<OriginalManager> originalManager;
  bool endingAfterAnime = false;

 private:
  // Whether "Collection" has the stage as cleared.
  bool recorded() const;
};

}  // namespace game
