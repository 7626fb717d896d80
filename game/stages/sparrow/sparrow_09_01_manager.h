// The picture lantern by the pond: a chestnut to pick up under it and a
// candle to put in it, in either order; lit, it can be looked into.
#pragma once

#include "engine/object.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/logic_parameter.h"

namespace game {

class Sparrow_09_01_Manager : public BaseRoomManager {
 public:
  GetParameter getParam;
  UseParameter useParam;
  LogicParameter logicParam;

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Sparrow_09_01_Manager;
    d.template base<BaseRoomManager>();
    d.field("getParam", &M::getParam);
    d.field("useParam", &M::useParam);
    d.field("logicParam", &M::logicParam);
  }

 protected:
  virtual void GetItem(EventButton* eventButton);
  virtual void UseItem(EventButton* eventButton);
  void UpdateScreen() override;
};

}  // namespace game
