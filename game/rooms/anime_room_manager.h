// A view that loops its frames for as long as it is shown, without blocking
// the game UI and without reacting to taps.
#pragma once

#include <string>

#include "engine/reflect.h"
#include "engine/sequence.h"
#include "game/rooms/anime_parameter.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class AnimeRoomManager : public BaseRoomManager {
 public:
  void OnActivate() override;
  void OnDeactivate() override;
  std::string Validate() const override;

  // The load check of every endless frame loop (stage rooms looping their own
  // lists use it too): a loop without frames would never wait.
  static std::string ValidateEndlessFrames(const AnimeParameterList& frames, const std::string& fieldName);

  template <class D>
  static void describe(D& d) {
    d.template base<BaseRoomManager>();
    d.field("defaultSprite", &AnimeRoomManager::defaultSprite);
    d.field("animeList", &AnimeRoomManager::animeList);
  }

 protected:
  void UpdateScreen() override {}
  virtual eng::Sequence animeEndless();

  eng::Sprite defaultSprite;
  AnimeParameterList animeList;  // at least one frame

 private:
  eng::SequenceHandle endless_;
};

}  // namespace game
