// The tide mill: an iron bar lies across its door (it can be lifted off:
// the item and its picture), and its waterwheel is jammed until the bar is
// put to it.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/parameters.h"
#include "game/rooms/use_room_manager.h"

namespace game {

class Dunlin_08_Manager : public UseRoomManager {
 public:
  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Dunlin_08_Manager;
    d.template base<UseRoomManager>();
    d.field("barImage", &M::barImage);
    d.field("getParam", &M::getParam);
  }

 protected:
  void UpdateScreen() override;
  virtual void GetItem(EventButton* eventButton);

  eng::Handle<eng::Node> barImage;
  GetParameter getParam;
};

}  // namespace game
