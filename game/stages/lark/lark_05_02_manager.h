// Daisy the cow: woken by a word, she wants yogurt, then hay, then a warm
// pizza, shown in her balloon; after the last she gives her bell and goes.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/logic_parameter.h"
#include "game/rooms/room.h"

namespace game {

// Holds the pictures and animations for each step of the meal, while the progress itself is read
// from DataManager.
class Lark_05_02_Manager : public BaseRoomManager {
 public:
  eng::Sprite beforeSprite;
  eng::Handle<EventButton> talkButton;
  // Hidden when an animation starts; UpdateScreen brings it back while a food is still wanted.
  eng::Handle<eng::Node> balloon;
  // Its sprite is changed only while a food is wanted, as the balloon is hidden otherwise.
  eng::Handle<eng::Image> balloomImage;
  eng::Sprite food1Sprite;
  eng::Sprite food2Sprite;
  eng::Sprite food3Sprite;
  LogicParameter logicParam;
  // Entered when animeFood3 ends; the other animations end in this room.
  eng::Handle<Room> destRoom;
  AnimeParameterList animeTalk;
  AnimeParameterList animeFood1;
  AnimeParameterList animeFood2;
  AnimeParameterList animeFood3;

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Lark_05_02_Manager;
    d.template base<BaseRoomManager>();
    d.field("beforeSprite", &M::beforeSprite);
    d.field("talkButton", &M::talkButton);
    d.field("balloon", &M::balloon);
    d.field("balloomImage", &M::balloomImage);
    d.field("food1Sprite", &M::food1Sprite);
    d.field("food2Sprite", &M::food2Sprite);
    d.field("food3Sprite", &M::food3Sprite);
    d.field("logicParam", &M::logicParam);
    d.field("destRoom", &M::destRoom);
    d.field("animeTalk", &M::animeTalk);
    d.field("animeFood1", &M::animeFood1);
    d.field("animeFood2", &M::animeFood2);
    d.field("animeFood3", &M::animeFood3);
  }

 protected:
  virtual void Talk(EventButton* eventButton);
  void OnAnimeStart() override;
  void OnAnimeEnd() override;
  void UpdateScreen() override;

  // Written by passFood as a food is accepted and read by OnAnimeEnd.
  bool moveAfterAnime = false;

 private:
  // Uses up the food and starts its animation if it is selected and not yet used, and returns
  // whether it did. The order of the foods and the tap sound are left to Talk.
  bool passFood(ItemTypes food, const AnimeParameterList& list, bool move);
};

}  // namespace game
