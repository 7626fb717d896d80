// The tin on the pantry's top shelf: take what lies on its lid, then unlock
// it; once open, its inside can be looked at.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/parameters.h"

namespace game {

class Heron_02_01_02_Manager : public BaseRoomManager {
 public:
  GetParameter getParam;
  UseParameter useParam;
  eng::Handle<eng::Node> zoomCake;

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Heron_02_01_02_Manager;
    d.template base<BaseRoomManager>();
    d.field("getParam", &M::getParam);
    d.field("useParam", &M::useParam);
    d.field("zoomCake", &M::zoomCake);
  }

 protected:
  void UpdateScreen() override;
  virtual void GetItem(EventButton* eventButton);
  virtual void UseItem(EventButton* eventButton);
};

}  // namespace game
