// The organ's music box: its two slots take the two music books, in either
// order; the second one plays the box and moves on to its drawer.
#pragma once

#include <string>

#include "engine/object.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/room.h"

namespace game {

class Plover_02_02_03_04_Manager : public BaseRoomManager {
 public:
  // Both carry UsedFlag None: a panel counts as done by its item's state.
  UseParameter useParam1;
  UseParameter useParam2;
  eng::Sprite beforeSpirte;
  eng::Sprite afterSpirte;
  eng::Sprite leftSpirte;
  eng::Sprite rightSpirte;
  eng::Handle<Room> destRoom;

  void OnActivate() override;
  void OnDeactivate() override;
  std::string Validate() const override;

  template <class D>
  static void describe(D& d) {
    using M = Plover_02_02_03_04_Manager;
    d.template base<BaseRoomManager>();
    d.field("useParam1", &M::useParam1);
    d.field("useParam2", &M::useParam2);
    d.field("beforeSpirte", &M::beforeSpirte);
    d.field("afterSpirte", &M::afterSpirte);
    d.field("leftSpirte", &M::leftSpirte);
    d.field("rightSpirte", &M::rightSpirte);
    d.field("destRoom", &M::destRoom);
  }

 protected:
  void OnAnimeEnd() override;
  void UpdateScreen() override;
  virtual void UseItem1(EventButton* eventButton);
  virtual void UseItem2(EventButton* eventButton);

 private:
  void SetPanel(const UseParameter& param, EventButton* button);
};

}  // namespace game
