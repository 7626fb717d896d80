// The fishing hatch: the net is used first, then its catch is taken; once
// the net has stirred the water, the mud below can be looked at.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/get_after_use_room_manager.h"

namespace game {

class Heron_01_02_Manager : public GetAfterUseRoomManager {
 public:
  eng::Handle<eng::Node> afterArea;

  template <class D>
  static void describe(D& d) {
    d.template base<GetAfterUseRoomManager>();
    d.field("afterArea", &Heron_01_02_Manager::afterArea);
  }

 protected:
  void UpdateScreen() override;
};

}  // namespace game
