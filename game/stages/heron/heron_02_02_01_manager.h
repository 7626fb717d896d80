// The hand pump: its handle is fitted on the use spot; the lever splashes
// water into the sink, or fills the empty cup when it is selected.
#pragma once

#include "engine/object.h"
#include "game/rooms/use_room_manager.h"

namespace game {

class Heron_02_02_01_Manager : public UseRoomManager {
 public:
  eng::Handle<EventButton> tapLeverButton;
  AnimeParameterList animeWater;
  AnimeParameterList animeCup;

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Heron_02_02_01_Manager;
    d.template base<UseRoomManager>();
    d.field("tapLeverButton", &M::tapLeverButton);
    d.field("animeWater", &M::animeWater);
    d.field("animeCup", &M::animeCup);
  }

 protected:
  virtual void TapLever(EventButton* eventButton);
};

}  // namespace game
