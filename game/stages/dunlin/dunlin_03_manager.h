// The boat shed, with the ferry-keeper's old dog lying across its door. It
// pants for water (thought bubbles rise over it) until given the filled
// bottle; then it moves to its bowl and the shed door is free. Its picture
// also shows the shed lit once the lantern hangs inside.
#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/object.h"
#include "engine/sequence.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/room.h"

namespace game {

class Dunlin_03_Manager : public BaseRoomManager {
 public:
  static constexpr float SOUL_FIRST_WAIT = 0.5f;
  static constexpr float SOUL_INTERVAL = 1.0f;

  eng::Sprite startSprite;
  eng::Sprite beforeSprite;
  eng::Sprite afterSprite;
  eng::Handle<EventButton> talkButton;
  AnimeParameterList animeTalk;
  AnimeParameterList animeWater;
  eng::Handle<eng::Node> afterInputUI;
  std::vector<eng::Handle<eng::Node>> souls;
  eng::Handle<Room> destRoom;

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Dunlin_03_Manager;
    d.template base<BaseRoomManager>();
    d.field("startSprite", &M::startSprite);
    d.field("beforeSprite", &M::beforeSprite);
    d.field("afterSprite", &M::afterSprite);
    d.field("talkButton", &M::talkButton);
    d.field("animeTalk", &M::animeTalk);
    d.field("animeWater", &M::animeWater);
    d.field("afterInputUI", &M::afterInputUI);
    d.field("souls", &M::souls);
    d.field("destRoom", &M::destRoom);
  }

 protected:
  void OnAnimeEnd() override;
  void UpdateScreen() override;
  virtual void Talk(EventButton* eventButton);

  bool moveAfterAnime = false;

 private:
  eng::Sequence animeSoul();
  eng::SequenceHandle soul_;
};

}  // namespace game
