// A sort puzzle that, once solved, offers an item to pick up in the same view.
#pragma once

#include "game/rooms/parameters.h"
#include "game/rooms/sort_room_manager.h"

namespace game {

class GetAfterSortRoomManager : public SortRoomManager {
 public:
  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    d.template base<SortRoomManager>();
    d.field("getParam", &GetAfterSortRoomManager::getParam);
  }

 protected:
  void UpdateScreen() override;
  virtual void GetItem(EventButton* eventButton);

  GetParameter getParam;
};

}  // namespace game
