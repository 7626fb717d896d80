// The three doll niches on the cabinet doors: each doll fits its own niche,
// in any order; with the third the doors swing open onto the tea doll.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/room.h"

namespace game {

class Sparrow_07_01_Manager : public BaseRoomManager {
 public:
  eng::Sprite defaultSprite;
  UseParameter useParam1;
  UseParameter useParam2;
  UseParameter useParam3;
  eng::Handle<Room> destRoom;
  eng::Handle<eng::Node> doll1Sprite;
  eng::Handle<eng::Node> doll2Sprite;
  eng::Handle<eng::Node> doll3Sprite;
  AnimeParameterList animeOpen;

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Sparrow_07_01_Manager;
    d.template base<BaseRoomManager>();
    d.field("defaultSprite", &M::defaultSprite);
    d.field("useParam1", &M::useParam1);
    d.field("useParam2", &M::useParam2);
    d.field("useParam3", &M::useParam3);
    d.field("destRoom", &M::destRoom);
    d.field("doll1Sprite", &M::doll1Sprite);
    d.field("doll2Sprite", &M::doll2Sprite);
    d.field("doll3Sprite", &M::doll3Sprite);
    d.field("animeOpen", &M::animeOpen);
  }

 protected:
  virtual void UseItem1(EventButton* eventButton);
  virtual void UseItem2(EventButton* eventButton);
  virtual void UseItem3(EventButton* eventButton);
  void OnAnimeEnd() override;
  void UpdateScreen() override;

 private:
  void UseItem(const UseParameter& param, EventButton* eventButton);
  bool IsPutAll();
};

}  // namespace game
