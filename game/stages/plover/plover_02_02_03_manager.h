// The cabinet inside the organ: its handle lies on top; once fitted on the
// door, the cabinet stands open on the music box.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/get_room_manager.h"

namespace game {

class Plover_02_02_03_Manager : public GetRoomManager {
 public:
  eng::Sprite after2Sprite;
  eng::Handle<eng::Node> zoomBox;
  eng::Handle<eng::Node> zoomHandle;

  template <class D>
  static void describe(D& d) {
    using M = Plover_02_02_03_Manager;
    d.template base<GetRoomManager>();
    d.field("after2Sprite", &M::after2Sprite);
    d.field("zoomBox", &M::zoomBox);
    d.field("zoomHandle", &M::zoomHandle);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
