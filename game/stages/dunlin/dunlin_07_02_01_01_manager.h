// The beaver in its lodge: spoken to, it shows in balloons what it needs to
// dive for its lost shell (swimming goggles and a snorkel, in either order);
// with both it dives, and builds the log bridge out of thanks.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/room.h"

namespace game {

class Dunlin_07_02_01_01_Manager : public BaseRoomManager {
 public:
  eng::Sprite defaultSprite;
  eng::Handle<EventButton> talkButton;
  AnimeParameterList animeTalk;
  LogicFlags talkFlag = LogicFlags::None;
  eng::Handle<eng::Node> balloonGoggle;
  eng::Handle<eng::Node> balloonSnorkel;
  eng::Handle<EventButton> useButton;
  AnimeParameterList animeGetShell;
  eng::Handle<Room> destRoom;

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Dunlin_07_02_01_01_Manager;
    d.template base<BaseRoomManager>();
    d.field("defaultSprite", &M::defaultSprite);
    d.field("talkButton", &M::talkButton);
    d.field("animeTalk", &M::animeTalk);
    d.field("talkFlag", &M::talkFlag);
    d.field("balloonGoggle", &M::balloonGoggle);
    d.field("balloonSnorkel", &M::balloonSnorkel);
    d.field("useButton", &M::useButton);
    d.field("animeGetShell", &M::animeGetShell);
    d.field("destRoom", &M::destRoom);
  }

 protected:
  void OnAnimeStart() override;
  void OnAnimeEnd() override;
  void UpdateScreen() override;
  virtual void UseItem(EventButton* eventButton);
  virtual void Talk(EventButton* eventButton);

  bool moveAfterAnime = false;
};

}  // namespace game
