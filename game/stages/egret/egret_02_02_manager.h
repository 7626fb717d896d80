// The cellar hatch in the shed yard: unlocked with its key, it leads down to
// the dark cellar, by torchlight once the torch is got, and into the lit
// cellar once the fuse is in.
#pragma once

#include "engine/object.h"
#include "game/rooms/door_after_use_room_manager.h"
#include "game/rooms/room.h"

namespace game {

class Egret_02_02_Manager : public DoorAfterUseRoomManager {
 public:
  eng::Handle<Room> destRoom1;
  eng::Handle<Room> destRoom2;
  eng::Handle<Room> destRoom3;

  template <class D>
  static void describe(D& d) {
    using M = Egret_02_02_Manager;
    d.template base<DoorAfterUseRoomManager>();
    d.field("destRoom1", &M::destRoom1);
    d.field("destRoom2", &M::destRoom2);
    d.field("destRoom3", &M::destRoom3);
  }

 protected:
  // After the unlocking use and after the open button alike.
  void OnAnimeEnd() override;
};

}  // namespace game
