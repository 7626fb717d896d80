// Under the loft's roof beam: the boat hook brings the pulley within reach,
// the rope through it lowers the basket (and the player goes down to it);
// the basket swings at every tap.
#pragma once

#include "engine/object.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/parameters.h"
#include "game/rooms/room.h"

namespace game {

class Egret_09_02_Manager : public BaseRoomManager {
 public:
  UseParameter useStickParam;
  UseParameter useRopeParam;
  eng::Handle<Room> destRoom;
  eng::Handle<EventButton> animeButton;
  AnimeParameterList animeParam;

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Egret_09_02_Manager;
    d.template base<BaseRoomManager>();
    d.field("useStickParam", &M::useStickParam);
    d.field("useRopeParam", &M::useRopeParam);
    d.field("destRoom", &M::destRoom);
    d.field("animeButton", &M::animeButton);
    d.field("animeParam", &M::animeParam);
  }

 protected:
  void OnAnimeEnd() override;
  void UpdateScreen() override;
  bool UsedItem(const UseParameter& param) override;
  virtual void UseStick(EventButton* eventButton);
  virtual void UseRope(EventButton* eventButton);
  virtual void TapAnime(EventButton* eventButton);

  bool moveAfterAnime = false;
};

}  // namespace game
