// Under the shed's potting bench, too dark to see into: the torch propped up
// there lights it and shows the player the corner it lights; from then on a
// zoom leads back to that corner.
#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/logic_parameter.h"
#include "game/rooms/parameters.h"
#include "game/rooms/room.h"

namespace game {

class Egret_06_01_Manager : public BaseRoomManager {
 public:
  UseParameter useParam;
  eng::Handle<eng::Node> afterInputUI;
  eng::Handle<Room> destinationRoom;
  std::vector<LogicParameter> logicParams;

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Egret_06_01_Manager;
    d.template base<BaseRoomManager>();
    d.field("useParam", &M::useParam);
    d.field("afterInputUI", &M::afterInputUI);
    d.field("destinationRoom", &M::destinationRoom);
    d.field("logicParams", &M::logicParams);
  }

 protected:
  void OnAnimeEnd() override;
  void UpdateScreen() override;
  virtual void UseItem(EventButton* eventButton);
};

}  // namespace game
