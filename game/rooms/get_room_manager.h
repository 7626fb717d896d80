// A room view holding an item that the player can pick up.
#pragma once

#include "engine/object.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/parameters.h"

namespace game {

// Shows one of two pictures by whether the item was got, and hands a click on the get button to
// the base class's pickup.
class GetRoomManager : public BaseRoomManager {
 public:
  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    d.template base<BaseRoomManager>();
    d.field("getParam", &GetRoomManager::getParam);
    d.field("beforeInputUI", &GetRoomManager::beforeInputUI);
    d.field("afterInputUI", &GetRoomManager::afterInputUI);
  }

 protected:
  void UpdateScreen() override;
  // Subscribed by member pointer, which still dispatches virtually, so an override receives the
  // click.
  virtual void GetItem(EventButton* eventButton);

  GetParameter getParam;
  // Shown until the item is got, then replaced by afterInputUI; either may be left empty.
  eng::Handle<eng::Node> beforeInputUI;
  eng::Handle<eng::Node> afterInputUI;
};

}  // namespace game
