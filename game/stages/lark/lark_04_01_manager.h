// The cellar door: once unlocked it must be pulled open on each visit, but
// it is still open when the player comes back up from the cellar.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/use_room_manager.h"

namespace game {

class Lark_04_01_Manager : public UseRoomManager {
 public:
  // The room behind the door.
  static constexpr const char* CELLAR_ROOM = "Room_04_01_01";

  eng::Handle<EventButton> openButton;
  eng::Handle<eng::Node> zoomArea;
  eng::Sprite openSprite;

  void OnActivate() override;
  void OnDeactivate() override;
  bool IsOpen() const { return isOpen; }

  template <class D>
  static void describe(D& d) {
    using M = Lark_04_01_Manager;
    d.template base<UseRoomManager>();
    d.field("openButton", &M::openButton);
    d.field("zoomArea", &M::zoomArea);
    d.field("openSprite", &M::openSprite);
  }

 protected:
  virtual void Open(EventButton* eventButton);
  void UpdateScreen() override;

  bool isOpen = false;
};

}  // namespace game
