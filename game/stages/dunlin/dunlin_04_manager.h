// The fire pit under the sea wall, three steps in one view: take the key
// from the cold ashes, lay the driftwood, light it with the match.
#pragma once

#include "engine/object.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/parameters.h"

namespace game {

class Dunlin_04_Manager : public BaseRoomManager {
 public:
  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Dunlin_04_Manager;
    d.template base<BaseRoomManager>();
    d.field("getParam", &M::getParam);
    d.field("useWoodParam", &M::useWoodParam);
    d.field("useMatchParam", &M::useMatchParam);
  }

 protected:
  void UpdateScreen() override;
  virtual void GetItem(EventButton* eventButton);
  virtual void UseWood(EventButton* eventButton);
  virtual void UseMatch(EventButton* eventButton);

  GetParameter getParam;
  UseParameter useWoodParam;
  UseParameter useMatchParam;
};

}  // namespace game
