// The tide mill's gear room seen through its door: still until the
// waterwheel is freed outside (the use is made in the mill's view), then
// turning, its hammers striking the bells; the miller's locker shows shut
// or open by its own puzzle's flag.
#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/logic_parameter.h"
#include "game/rooms/parameters.h"

namespace game {

class Dunlin_08_01_Manager : public BaseRoomManager {
 public:
  template <class D>
  static void describe(D& d) {
    using M = Dunlin_08_01_Manager;
    d.template base<BaseRoomManager>();
    d.field("useParam", &M::useParam);
    d.field("beforeZoomUI", &M::beforeZoomUI);
    d.field("afterZoomUI", &M::afterZoomUI);
    d.field("logicParams", &M::logicParams);
  }

 protected:
  void UpdateScreen() override;

  UseParameter useParam;
  eng::Handle<eng::Node> beforeZoomUI;
  eng::Handle<eng::Node> afterZoomUI;
  std::vector<LogicParameter> logicParams;
};

}  // namespace game
