// The tile painter's parrot in its cage: talked to, it asks for seeds;
// given them, for a rusk; given that, it hops onto its swing.
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/object.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Plover_08_01_Manager : public BaseRoomManager {
 public:
  eng::Handle<eng::Node> balloon1;
  eng::Handle<eng::Node> balloon2;
  eng::Handle<EventButton> talkButton;
  UseParameter useParam1;
  UseParameter useParam2;

  void OnActivate() override;
  void OnDeactivate() override;
  std::string Validate() const override;

  template <class D>
  static void describe(D& d) {
    using M = Plover_08_01_Manager;
    d.template base<BaseRoomManager>();
    d.field("balloon1", &M::balloon1);
    d.field("balloon2", &M::balloon2);
    d.field("talkButton", &M::talkButton);
    d.field("useParam1", &M::useParam1);
    d.field("useParam2", &M::useParam2);
  }

 protected:
  void OnAnimeStart() override;
  void UpdateScreen() override;
  virtual void UseItem1(EventButton* eventButton);
  virtual void UseItem2(EventButton* eventButton);
  void Talk(EventButton* eventButton);
};

}  // namespace game
