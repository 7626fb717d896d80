// The washstand's cupboard: opened by a tap on every visit (still open for
// someone coming back from the pipe inside); the freed valve shows once the
// wrench has been used.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Finch_07_03_Manager : public BaseRoomManager {
 public:
  // Coming back from here leaves the cupboard open.
  static constexpr const char* PIPE_ROOM = "Room_07_03_03";

  eng::Sprite closeSprite;
  eng::Sprite beforeSprite;
  eng::Sprite afterSprite;
  eng::Handle<EventButton> openButton;
  eng::Handle<eng::Node> zoomWrench;

  void OnActivate() override;
  void OnDeactivate() override;
  bool IsOpen() const { return isOpen; }

  template <class D>
  static void describe(D& d) {
    using M = Finch_07_03_Manager;
    d.template base<BaseRoomManager>();
    d.field("closeSprite", &M::closeSprite);
    d.field("beforeSprite", &M::beforeSprite);
    d.field("afterSprite", &M::afterSprite);
    d.field("openButton", &M::openButton);
    d.field("zoomWrench", &M::zoomWrench);
  }

 protected:
  void UpdateScreen() override;
  virtual void Open(EventButton* eventButton);

  bool isOpen = false;  // not saved
};

}  // namespace game
