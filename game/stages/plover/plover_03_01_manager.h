// The front door: in the dark its handle only rattles and the player steps
// back; once the lamp burns, the lock on the door can be looked at.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/move_after_anime_room_manager.h"

namespace game {

class Plover_03_01_Manager : public MoveAfterAnimeRoomManager {
 public:
  eng::Sprite afterImage;
  eng::Handle<eng::Node> zoomArea;

  template <class D>
  static void describe(D& d) {
    d.template base<MoveAfterAnimeRoomManager>();
    d.field("afterImage", &Plover_03_01_Manager::afterImage);
    d.field("zoomArea", &Plover_03_01_Manager::zoomArea);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
