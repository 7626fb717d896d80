// The toy carousel: its two missing horses go back on in either order; with
// the second it turns and plays, and the player is taken back out.
#pragma once

#include "engine/object.h"
#include "game/rooms/room.h"
#include "game/rooms/use_room_manager.h"

namespace game {

class Finch_03_01_01_Manager : public UseRoomManager {
 public:
  eng::Handle<Room> destinationRoom;
  AnimeParameterList animeLast;

  template <class D>
  static void describe(D& d) {
    using M = Finch_03_01_01_Manager;
    d.template base<UseRoomManager>();
    d.field("destinationRoom", &M::destinationRoom);
    d.field("animeLast", &M::animeLast);
  }

 protected:
  void UseItem(EventButton* eventButton) override;
  void OnAnimeEnd() override;
  void UpdateScreen() override;

 private:
  static bool bothOn();
};

}  // namespace game
