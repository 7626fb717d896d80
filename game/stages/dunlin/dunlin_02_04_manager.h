// The ferry goose on the slipway: woken, it hisses and shows the two tokens
// of its fare in balloons; with both given (in either order) it flies the
// player over the river.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/room.h"

namespace game {

class Dunlin_02_04_Manager : public BaseRoomManager {
 public:
  eng::Sprite defaultSprite;
  eng::Handle<eng::Node> balloonCoin1;
  eng::Handle<eng::Node> balloonCoin2;
  eng::Handle<EventButton> talkButton;
  AnimeParameterList animeReject;
  eng::Handle<EventButton> itemButton;
  AnimeParameterList animeFly;
  eng::Handle<Room> destinationRoom;

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Dunlin_02_04_Manager;
    d.template base<BaseRoomManager>();
    d.field("defaultSprite", &M::defaultSprite);
    d.field("balloonCoin1", &M::balloonCoin1);
    d.field("balloonCoin2", &M::balloonCoin2);
    d.field("talkButton", &M::talkButton);
    d.field("animeReject", &M::animeReject);
    d.field("itemButton", &M::itemButton);
    d.field("animeFly", &M::animeFly);
    d.field("destinationRoom", &M::destinationRoom);
  }

 protected:
  void OnAnimeStart() override;
  void OnAnimeEnd() override;
  void UpdateScreen() override;
  virtual void Talk(EventButton* eventButton);
  virtual void GiveCoins(EventButton* eventButton);

  bool moveAfterAnime = false;
};

}  // namespace game
