// The pump's spout and the tile picture above it: working the pump runs
// water, and washes the muddy dish when it is selected; the gap takes the tile.
#pragma once

#include "engine/object.h"
#include "game/rooms/use_room_manager.h"

namespace game {

class Plover_07_01_01_Manager : public UseRoomManager {
 public:
  eng::Handle<EventButton> waterButton;
  AnimeParameterList animeClean;
  AnimeParameterList animeWater;

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Plover_07_01_01_Manager;
    d.template base<UseRoomManager>();
    d.field("waterButton", &M::waterButton);
    d.field("animeClean", &M::animeClean);
    d.field("animeWater", &M::animeWater);
  }

 protected:
  virtual void AnimeWater(EventButton* eventButton);
};

}  // namespace game
