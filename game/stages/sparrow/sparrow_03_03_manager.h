// The picture board: its two missing pieces go in, in either order; the
// finished picture opens the little drawer under it.
#pragma once

#include "engine/object.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Sparrow_03_03_Manager : public BaseRoomManager {
 public:
  eng::Sprite noneSprite;
  eng::Sprite puzzle1Sprite;
  eng::Sprite puzzle2Sprite;
  eng::Sprite onSprite;
  eng::Sprite offSprite;
  UseParameter usePuzzle1Param;
  UseParameter usePuzzle2Param;
  GetParameter getParam;
  AnimeParameterList clearAnime;

  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    using M = Sparrow_03_03_Manager;
    d.template base<BaseRoomManager>();
    d.field("noneSprite", &M::noneSprite);
    d.field("puzzle1Sprite", &M::puzzle1Sprite);
    d.field("puzzle2Sprite", &M::puzzle2Sprite);
    d.field("onSprite", &M::onSprite);
    d.field("offSprite", &M::offSprite);
    d.field("usePuzzle1Param", &M::usePuzzle1Param);
    d.field("usePuzzle2Param", &M::usePuzzle2Param);
    d.field("getParam", &M::getParam);
    d.field("clearAnime", &M::clearAnime);
  }

 protected:
  virtual void UseItem1(EventButton* eventButton);
  virtual void UseItem2(EventButton* eventButton);
  virtual void GetItem(EventButton* eventButton);
  void UpdateScreen() override;

  // The piece's own animation list and ItemGotAfterUsed are not used.
  void UseItem(const UseParameter& param, EventButton* eventButton);
};

}  // namespace game
