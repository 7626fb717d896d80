// The music box's crank: once fitted it can be turned again and again.
#pragma once

#include "engine/object.h"
#include "game/rooms/use_room_manager.h"

namespace game {

class Lark_05_03_01_Manager : public UseRoomManager {
 public:
  eng::Handle<EventButton> animeButton;

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    d.template base<UseRoomManager>();
    d.field("animeButton", &Lark_05_03_01_Manager::animeButton);
  }

 protected:
  virtual void TrunHandle(EventButton* eventButton);
};

}  // namespace game
