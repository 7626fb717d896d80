// The lost-property locker: shut until its picture lock is solved, then
// opened by a tap on every visit (it is still open for someone coming back
// from its top shelf); inside, the boot goes back beside its twin.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Finch_06_04_Manager : public BaseRoomManager {
 public:
  // Coming back from here leaves the locker open.
  static constexpr const char* SHELF_ROOM = "Room_06_04_01";

  eng::Sprite closeSprite;
  UseParameter useParam;
  eng::Handle<eng::Node> zoomLogic;
  eng::Handle<eng::Node> zoomIcon;
  eng::Handle<EventButton> openButton;

  void OnActivate() override;
  void OnDeactivate() override;
  bool IsOpen() const { return isOpen; }

  template <class D>
  static void describe(D& d) {
    using M = Finch_06_04_Manager;
    d.template base<BaseRoomManager>();
    d.field("closeSprite", &M::closeSprite);
    d.field("useParam", &M::useParam);
    d.field("zoomLogic", &M::zoomLogic);
    d.field("zoomIcon", &M::zoomIcon);
    d.field("openButton", &M::openButton);
  }

 protected:
  void UpdateScreen() override;
  virtual void Open(EventButton* eventButton);
  virtual void UseItem(EventButton* eventButton);

  bool isOpen = false;  // not saved
};

}  // namespace game
