// The pump head: the handle is fitted here (the use), and its lever always
// answers a tap: water spills, or, with the empty bottle held under the
// spout, the bottle fills.
#pragma once

#include "engine/object.h"
#include "game/rooms/use_room_manager.h"

namespace game {

class Dunlin_02_02_01_Manager : public UseRoomManager {
 public:
  eng::Handle<EventButton> tapLeverButton;
  AnimeParameterList animeWater;
  AnimeParameterList animeCup;

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Dunlin_02_02_01_Manager;
    d.template base<UseRoomManager>();
    d.field("tapLeverButton", &M::tapLeverButton);
    d.field("animeWater", &M::animeWater);
    d.field("animeCup", &M::animeCup);
  }

 protected:
  virtual void TapLever(EventButton* eventButton);
};

}  // namespace game
