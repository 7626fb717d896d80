// The wardrobe: its doors are opened on every visit (nothing is saved), and
// what hangs inside can then be taken.
#pragma once

#include "engine/object.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/parameters.h"

namespace game {

class Heron_07_02_Manager : public BaseRoomManager {
 public:
  eng::Sprite closeSprite;
  eng::Handle<EventButton> openButton;
  GetParameter getParam;

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Heron_07_02_Manager;
    d.template base<BaseRoomManager>();
    d.field("closeSprite", &M::closeSprite);
    d.field("openButton", &M::openButton);
    d.field("getParam", &M::getParam);
  }

 protected:
  void UpdateScreen() override;
  virtual void GetItem(EventButton* eventButton);
  virtual void Open(EventButton* eventButton);

  bool isOpen = false;  // not saved
};

}  // namespace game
