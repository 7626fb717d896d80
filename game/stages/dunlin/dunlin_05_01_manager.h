// The two stone otters at the mill race, paws held out: a glass float in
// each (either float on either otter) opens the niche between them, which
// holds the snorkel.
#pragma once

#include "engine/object.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Dunlin_05_01_Manager : public BaseRoomManager {
 public:
  eng::Sprite defaultSprite;
  eng::Sprite leftSprite;
  eng::Sprite rightSprite;
  eng::Sprite finalSprite;
  eng::Handle<EventButton> leftButton;
  eng::Handle<EventButton> rightButton;
  AnimeParameterList animeParam;

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Dunlin_05_01_Manager;
    d.template base<BaseRoomManager>();
    d.field("defaultSprite", &M::defaultSprite);
    d.field("leftSprite", &M::leftSprite);
    d.field("rightSprite", &M::rightSprite);
    d.field("finalSprite", &M::finalSprite);
    d.field("leftButton", &M::leftButton);
    d.field("rightButton", &M::rightButton);
    d.field("animeParam", &M::animeParam);
  }

 protected:
  void UpdateScreen() override;
  virtual void TapLeft(EventButton* eventButton);
  virtual void TapRight(EventButton* eventButton);

 private:
  void TapStatue(EventButton* eventButton, LogicFlags flag);
};

}  // namespace game
