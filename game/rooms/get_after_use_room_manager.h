// Use an item on the spot first; only then can its item be got.
#pragma once

#include "engine/object.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/parameters.h"

namespace game {

class GetAfterUseRoomManager : public BaseRoomManager {
 public:
  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    d.template base<BaseRoomManager>();
    d.field("getParam", &GetAfterUseRoomManager::getParam);
    d.field("useParam", &GetAfterUseRoomManager::useParam);
  }

 protected:
  void UpdateScreen() override;
  virtual void GetItem(EventButton* eventButton);
  virtual void UseItem(EventButton* eventButton);

  GetParameter getParam;
  UseParameter useParam;
};

}  // namespace game
