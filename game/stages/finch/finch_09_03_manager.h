// The jukebox: its coin slot hides behind a locked cover until the counting
// lock is solved; then the token plays it, and its song list can be read.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/use_after_flag_room_manager.h"

namespace game {

class Finch_09_03_Manager : public UseAfterFlagRoomManager {
 public:
  eng::Handle<eng::Node> zoomIcon;

  template <class D>
  static void describe(D& d) {
    d.template base<UseAfterFlagRoomManager>();
    d.field("zoomIcon", &Finch_09_03_Manager::zoomIcon);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
