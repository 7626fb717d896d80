// The smokehouse stove: a burning stick put in lights it, and from then on,
// whenever the view is shown, puffs of smoke rise from its pipe four at a
// time with a rest between (the count is a clue).
#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/object.h"
#include "engine/sequence.h"
#include "game/rooms/use_room_manager.h"

namespace game {

class Dunlin_04_01_02_Manager : public UseRoomManager {
 public:
  static constexpr float SMOKE_FIRST_WAIT = 0.5f;
  static constexpr float SMOKE_INTERVAL = 1.5f;
  static constexpr float SMOKE_REST = 5.0f;

  std::vector<eng::Handle<eng::Node>> smokes;

  void OnActivate() override;
  void OnDeactivate() override;
  int CurrentIndex() const { return currentIndex; }

  template <class D>
  static void describe(D& d) {
    d.template base<UseRoomManager>();
    d.field("smokes", &Dunlin_04_01_02_Manager::smokes);
  }

 protected:
  int currentIndex = 0;

 private:
  eng::Sequence animeSmoke();
  eng::SequenceHandle smoke_;
};

}  // namespace game
