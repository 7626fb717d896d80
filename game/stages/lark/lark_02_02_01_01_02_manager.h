// The tin lark: its battery lid takes two cells, in either order; then its
// button makes it flap and flash.
#pragma once

#include "game/rooms/base_room_manager.h"

namespace game {

// Holds only the lid's position itself; which cells are in is read from DataManager, so a new
// visit shuts the lid but doesn't empty it.
class Lark_02_02_01_01_02_Manager : public BaseRoomManager {
 public:
  eng::Sprite closeSprite;
  eng::Sprite cell0Sprite;
  // Shown while the lid is open and one cell is in, whichever of the two it is.
  eng::Sprite cell1Sprite;
  eng::Handle<EventButton> openButton;
  eng::Handle<EventButton> cellButton;
  eng::Handle<EventButton> pushButton;
  // Played once the second cell goes in.
  AnimeParameterList animeClose;
  // Played on each push; no progress is stored.
  AnimeParameterList animeToy;

  void OnActivate() override;
  void OnDeactivate() override;
  bool IsOpen() const { return isOpen; }

  template <class D>
  static void describe(D& d) {
    using M = Lark_02_02_01_01_02_Manager;
    d.template base<BaseRoomManager>();
    d.field("closeSprite", &M::closeSprite);
    d.field("cell0Sprite", &M::cell0Sprite);
    d.field("cell1Sprite", &M::cell1Sprite);
    d.field("openButton", &M::openButton);
    d.field("cellButton", &M::cellButton);
    d.field("pushButton", &M::pushButton);
    d.field("animeClose", &M::animeClose);
    d.field("animeToy", &M::animeToy);
  }

 protected:
  virtual void Open(EventButton* eventButton);
  virtual void UseCell(EventButton* eventButton);
  virtual void Push(EventButton* eventButton);
  void UpdateScreen() override;

  // Cleared again when the second cell goes in, so the finished toy is drawn shut.
  bool isOpen = false;

 private:
  bool canPush() const;
};

}  // namespace game
