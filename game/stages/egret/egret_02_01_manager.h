// The garden shed's door: nailed shut with boards; once they are pulled off,
// its colour padlock can be reached, and once that is open, the door leads
// into the shed.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/parameters.h"
#include "game/rooms/room.h"

namespace game {

class Egret_02_01_Manager : public BaseRoomManager {
 public:
  UseParameter useNailParam;
  eng::Handle<eng::Node> zoomLogicArea;
  eng::Handle<EventButton> openButton;
  AnimeParameterList animeOpen;
  eng::Handle<Room> destRoom;

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Egret_02_01_Manager;
    d.template base<BaseRoomManager>();
    d.field("useNailParam", &M::useNailParam);
    d.field("zoomLogicArea", &M::zoomLogicArea);
    d.field("openButton", &M::openButton);
    d.field("animeOpen", &M::animeOpen);
    d.field("destRoom", &M::destRoom);
  }

 protected:
  void OnAnimeEnd() override;
  void UpdateScreen() override;
  virtual void UseNail(EventButton* eventButton);
  virtual void Open(EventButton* eventButton);

  bool moveAfterAnime = false;
};

}  // namespace game
