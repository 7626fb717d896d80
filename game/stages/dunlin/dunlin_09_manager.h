// The lighthouse lamp room: the great lamp sleeps under a canvas hood; a
// tap pulls the hood off and uncovers the lamp's lens rings.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Dunlin_09_Manager : public BaseRoomManager {
 public:
  eng::Sprite beforeSprite;
  eng::Sprite afterSprite;
  eng::Handle<eng::Node> logicArea;
  eng::Handle<EventButton> animeButton;
  AnimeParameterList animeParam;

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Dunlin_09_Manager;
    d.template base<BaseRoomManager>();
    d.field("beforeSprite", &M::beforeSprite);
    d.field("afterSprite", &M::afterSprite);
    d.field("logicArea", &M::logicArea);
    d.field("animeButton", &M::animeButton);
    d.field("animeParam", &M::animeParam);
  }

 protected:
  void UpdateScreen() override;
  virtual void TapAnime(EventButton* eventButton);
};

}  // namespace game
