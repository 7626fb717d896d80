// A room view that accepts one item from the inventory.
#pragma once

#include "engine/object.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/parameters.h"

namespace game {

// Holds no used flag of its own; the view is rebuilt from useParam on each UpdateScreen.
class UseRoomManager : public BaseRoomManager {
 public:
  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    d.template base<BaseRoomManager>();
    d.field("useParam", &UseRoomManager::useParam);
    d.field("beforeInputUI", &UseRoomManager::beforeInputUI);
    d.field("afterInputUI", &UseRoomManager::afterInputUI);
  }

 protected:
  void UpdateScreen() override;
  // Virtual, but OnActivate and OnDeactivate must name the same method, or the removal would not
  // match the handler that was added.
  virtual void UseItem(EventButton* eventButton);

  UseParameter useParam;
  // Shown until the item is used, then replaced by afterInputUI.
  eng::Handle<eng::Node> beforeInputUI;
  eng::Handle<eng::Node> afterInputUI;
};

}  // namespace game
