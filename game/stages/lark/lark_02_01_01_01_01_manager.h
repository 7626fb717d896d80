// The mouse and the mole at their table: talking shows what each wants,
// each takes its item, and the mole then leaves for its study.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/room.h"

namespace game {

class Lark_02_01_01_01_01_Manager : public BaseRoomManager {
 public:
  eng::Handle<eng::Node> zoomDishArea;
  eng::Handle<eng::Node> balloonL;
  eng::Handle<eng::Node> balloonR;
  eng::Handle<EventButton> talkButton;
  UseParameter useParam1;
  UseParameter useParam2;
  eng::Handle<Room> destRoom;

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Lark_02_01_01_01_01_Manager;
    d.template base<BaseRoomManager>();
    d.field("zoomDishArea", &M::zoomDishArea);
    d.field("balloonL", &M::balloonL);
    d.field("balloonR", &M::balloonR);
    d.field("talkButton", &M::talkButton);
    d.field("useParam1", &M::useParam1);
    d.field("useParam2", &M::useParam2);
    d.field("destRoom", &M::destRoom);
  }

 protected:
  void Talk(EventButton* eventButton);
  virtual void UseItem1(EventButton* eventButton);
  virtual void UseItem2(EventButton* eventButton);
  void OnAnimeStart() override;
  void OnAnimeEnd() override;
  void UpdateScreen() override;

  bool moveAfterAnime = false;
};

}  // namespace game
