// A tap plays an animation; nothing is saved, so it can be replayed.
#pragma once

#include "engine/object.h"
#include "game/rooms/anime_parameter.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/event_button.h"

namespace game {

class AnimeAfterTapRoomManager : public BaseRoomManager {
 public:
  void OnActivate() override;
  void OnDeactivate() override;

  template <class D>
  static void describe(D& d) {
    d.template base<BaseRoomManager>();
    d.field("defaultSprite", &AnimeAfterTapRoomManager::defaultSprite);
    d.field("animeButton", &AnimeAfterTapRoomManager::animeButton);
    d.field("animeParam", &AnimeAfterTapRoomManager::animeParam);
  }

 protected:
  void UpdateScreen() override;
  // Virtual, and registered through a member pointer, so an override in a subclass receives the
  // tap without registering again.
  virtual void TapAnime(EventButton* eventButton);

  // The resting picture, set whenever UpdateScreen runs; it depends on no flag or item.
  eng::Sprite defaultSprite;
  eng::Handle<EventButton> animeButton;
  // Played from the first frame on each tap.
  AnimeParameterList animeParam;
};

}  // namespace game
