// The steamer: the dough goes in, then the sand timer is set beside it and
// turned; after that the timer can be turned over again and again.
#pragma once

#include "engine/object.h"
#include "game/rooms/use_after_use_manager.h"

namespace game {

class Sparrow_04_03_Manager : public UseAfterUseManager {
 public:
  eng::Handle<EventButton> flipButton;
  AnimeParameterList animeFlipFront;
  AnimeParameterList animeFlipBack;

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Sparrow_04_03_Manager;
    d.template base<UseAfterUseManager>();
    d.field("flipButton", &M::flipButton);
    d.field("animeFlipFront", &M::animeFlipFront);
    d.field("animeFlipBack", &M::animeFlipBack);
  }

 protected:
  void UseItem2(EventButton* eventButton) override;
  virtual void Flip(EventButton* eventButton);
  void UpdateScreen() override;
};

}  // namespace game
