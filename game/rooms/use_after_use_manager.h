// Two items used on one spot, the second only after the first.
#pragma once

#include "engine/object.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/parameters.h"

namespace game {

class UseAfterUseManager : public BaseRoomManager {
 public:
  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    d.template base<BaseRoomManager>();
    d.field("useParam1", &UseAfterUseManager::useParam1);
    d.field("useParam2", &UseAfterUseManager::useParam2);
  }

 protected:
  void UpdateScreen() override;
  virtual void UseItem1(EventButton* eventButton);
  virtual void UseItem2(EventButton* eventButton);

  UseParameter useParam1;
  UseParameter useParam2;
};

}  // namespace game
