// The tiny door under the stairs: the first crawl through is a long one.
#pragma once

#include "game/rooms/move_after_anime_room_manager.h"

namespace game {

class Lark_02_02_01_Manager : public MoveAfterAnimeRoomManager {
 public:
  AnimeParameterList firstAnimeParam;

  template <class D>
  static void describe(D& d) {
    d.template base<MoveAfterAnimeRoomManager>();
    d.field("firstAnimeParam", &Lark_02_02_01_Manager::firstAnimeParam);
  }

 protected:
  void Move(EventButton* eventButton) override;
};

}  // namespace game
