// The steam calliope's firebox: lit with the lantern, and from then on,
// whenever the view is shown, steam puffs from its whistles one after
// another (the order is a clue), then rests and starts again.
#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/object.h"
#include "engine/sequence.h"
#include "game/rooms/use_room_manager.h"

namespace game {

class Finch_07_01_Manager : public UseRoomManager {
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
    d.field("smokes", &Finch_07_01_Manager::smokes);
  }

 protected:
  int currentIndex = 0;

 private:
  eng::Sequence animeSmoke();
  eng::SequenceHandle smoke_;
};

}  // namespace game
