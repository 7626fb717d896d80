// The niche under the stairs: its curtain is lifted on every visit until the
// lamp is lit; the lamp is hung on a nail, then lit with a match, which wakes
// the bat, and from then on the bat flies whenever the niche is shown.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/sequence.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/parameters.h"

namespace game {

class Heron_04_02_Manager : public BaseRoomManager {
 public:
  eng::Handle<EventButton> upButton;
  eng::Sprite beforeSprite;
  eng::Sprite afterSprite;
  UseParameter useNailParam;
  UseParameter useMatchParam;
  AnimeParameterList animeFlyBat;  // at least one frame

  void OnActivate() override;
  void OnDeactivate() override;
  std::string Validate() const override;

  template <class D>
  static void describe(D& d) {
    using M = Heron_04_02_Manager;
    d.template base<BaseRoomManager>();
    d.field("upButton", &M::upButton);
    d.field("beforeSprite", &M::beforeSprite);
    d.field("afterSprite", &M::afterSprite);
    d.field("useNailParam", &M::useNailParam);
    d.field("useMatchParam", &M::useMatchParam);
    d.field("animeFlyBat", &M::animeFlyBat);
  }

 protected:
  void UpdateScreen() override;
  virtual void UpCover(EventButton* eventButton);
  virtual void UseNail(EventButton* eventButton);
  virtual void UseMatch(EventButton* eventButton);
  virtual eng::Sequence animeBat();

  bool isOpen = false;  // not saved

 private:
  eng::SequenceHandle loop_;
};

}  // namespace game
