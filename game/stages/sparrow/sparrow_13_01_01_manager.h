// The lock of the bamboo gate, the stage's end: the right offerings open it,
// the ending plays, and the stage is marked cleared.
#pragma once

#include <vector>

#include "engine/object.h"
#include "game/core/original_manager.h"
#include "game/rooms/move_after_logic_room_manager.h"

namespace game {

class Sparrow_13_01_01_Manager : public MoveAfterLogicRoomManager {
 public:
  std::vector<eng::Sprite> endingSprite;

  void OnCreate() final;
  // One frame per ending picture, 0.8 s each, silent.
  AnimeParameterList CreateEndingAnime() const;

  template <class D>
  static void describe(D& d) {
    using M = Sparrow_13_01_01_Manager;
    d.template base<MoveAfterLogicRoomManager>();
    d.field("endingSprite", &M::endingSprite);
  }

 protected:
  void Correct() override;
  void OnAnimeEnd() override;

  eng::Handle<OriginalManager> originalManager;
};

}  // namespace game
