// The tin box on the high shelf, four steps on one spot: a hook brings it
// down, the matchbox inside is taken, a screwdriver opens its false bottom,
// and the nail under it is taken.
#pragma once

#include "engine/object.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/parameters.h"

namespace game {

class Heron_05_02_Manager : public BaseRoomManager {
 public:
  UseParameter useHookParam;
  UseParameter useDriverParam;
  GetParameter getMatchParam;
  GetParameter getNailParam;

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Heron_05_02_Manager;
    d.template base<BaseRoomManager>();
    d.field("useHookParam", &M::useHookParam);
    d.field("useDriverParam", &M::useDriverParam);
    d.field("getMatchParam", &M::getMatchParam);
    d.field("getNailParam", &M::getNailParam);
  }

 protected:
  void UpdateScreen() override;
  virtual void UseHook(EventButton* eventButton);
  virtual void GetMatch(EventButton* eventButton);
  virtual void UseDriver(EventButton* eventButton);
  virtual void GetNail(EventButton* eventButton);
};

}  // namespace game
