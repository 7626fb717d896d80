// The clock trunk door: the glass shows a glimpse while it is locked, the
// inside once it is open.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/use_room_manager.h"

namespace game {

class Lark_03_02_02_Manager : public UseRoomManager {
 public:
  eng::Handle<eng::Node> zoomBeforeArea;
  eng::Handle<eng::Node> zoomAfterArea;

  template <class D>
  static void describe(D& d) {
    using M = Lark_03_02_02_Manager;
    d.template base<UseRoomManager>();
    d.field("zoomBeforeArea", &M::zoomBeforeArea);
    d.field("zoomAfterArea", &M::zoomAfterArea);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
