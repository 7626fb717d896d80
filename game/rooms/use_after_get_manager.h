// Get the spot's item first; only then can an item be used there.
#pragma once

#include "engine/object.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/parameters.h"

namespace game {

class UseAfterGetManager : public BaseRoomManager {
 public:
  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    d.template base<BaseRoomManager>();
    d.field("getParam", &UseAfterGetManager::getParam);
    d.field("useParam", &UseAfterGetManager::useParam);
  }

 protected:
  void UpdateScreen() override;
  virtual void GetItem(EventButton* eventButton);
  virtual void UseItem(EventButton* eventButton);

  GetParameter getParam;
  UseParameter useParam;
};

}  // namespace game
