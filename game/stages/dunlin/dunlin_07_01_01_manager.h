// The raft at the millpond's edge: it lies on the mud until the pond fills;
// afloat, a tap poles it over to the little island.
#pragma once

#include "engine/object.h"
#include "game/rooms/flag_room_manager.h"
#include "game/rooms/room.h"

namespace game {

class Dunlin_07_01_01_Manager : public FlagRoomManager {
 public:
  eng::Handle<EventButton> animeButton;
  eng::Handle<Room> destinationRoom;
  AnimeParameterList animeParam;

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Dunlin_07_01_01_Manager;
    d.template base<FlagRoomManager>();
    d.field("animeButton", &M::animeButton);
    d.field("destinationRoom", &M::destinationRoom);
    d.field("animeParam", &M::animeParam);
  }

 protected:
  void OnAnimeEnd() override;
  virtual void TapAnime(EventButton* eventButton);
};

}  // namespace game
