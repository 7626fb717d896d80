// The long tray of the shed's cabinet: its knob fitted shows its padlock;
// once that is open, the tray slides out (with a jolt the first time).
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/room.h"

namespace game {

class Plover_04_01_01_Manager : public BaseRoomManager {
 public:
  UseParameter useParam;
  eng::Sprite after2Sprite;
  eng::Handle<eng::Node> zoomArea;
  eng::Handle<EventButton> slideButton;
  AnimeParameterList animeSlide1;
  AnimeParameterList animeSlide2;
  eng::Handle<Room> destRoom;
  bool moveAfterAnime = false;  // not saved: false on every showing

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Plover_04_01_01_Manager;
    d.template base<BaseRoomManager>();
    d.field("useParam", &M::useParam);
    d.field("after2Sprite", &M::after2Sprite);
    d.field("zoomArea", &M::zoomArea);
    d.field("slideButton", &M::slideButton);
    d.field("animeSlide1", &M::animeSlide1);
    d.field("animeSlide2", &M::animeSlide2);
    d.field("destRoom", &M::destRoom);
  }

 protected:
  void OnAnimeEnd() override;
  void UpdateScreen() override;
  virtual void UseItem(EventButton* eventButton);
  virtual void AnimeSlide(EventButton* eventButton);
};

}  // namespace game
