// The mole in the yard: it looks about for as long as the room is shown,
// and snow puffs rise from the molehills one after another.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/object.h"
#include "engine/sequence.h"
#include "game/rooms/base_room_manager.h"

namespace game {

class Lark_01_02_01_Manager : public BaseRoomManager {
 public:
  static constexpr float SMOKE_FIRST_WAIT = 0.5f;
  static constexpr float SMOKE_INTERVAL = 1.5f;
  static constexpr float SMOKE_REST = 5.0f;

  eng::Sprite defaultSprite;
  AnimeParameterList animeList;  // at least one frame
  std::vector<eng::Handle<eng::Node>> smokes;

  void OnActivate() override;
  void OnDeactivate() override;
  std::string Validate() const override;
  int CurrentIndex() const { return currentIndex; }

  template <class D>
  static void describe(D& d) {
    using M = Lark_01_02_01_Manager;
    d.template base<BaseRoomManager>();
    d.field("defaultSprite", &M::defaultSprite);
    d.field("animeList", &M::animeList);
    d.field("smokes", &M::smokes);
  }

 protected:
  void UpdateScreen() override {}
  virtual eng::Sequence animeEndless();

  int currentIndex = 0;

 private:
  eng::Sequence smokesSequence();
  eng::SequenceHandle endless_;
  eng::SequenceHandle smoke_;
};

}  // namespace game
