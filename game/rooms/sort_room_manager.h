// A row of plates on which the player lays items from the inventory, one
// per plate. Every change is saved in the plates' flag slots; the right
// arrangement clears the puzzle's flag and animates.
#pragma once

#include <string>
#include <vector>

#include "engine/ui.h"
#include "game/core/enums.h"
#include "game/rooms/anime_parameter.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/event_button.h"
#include "game/rooms/sort_parameter.h"

namespace game {

class SortRoomManager : public BaseRoomManager {
 public:
  // Plate cell values besides item numbers.
  static constexpr int EMPTY_PLATE = 0;
  static constexpr int UNSET_PLATE = -1;

  void OnActivate() override;
  void OnDeactivate() override;
  std::string Validate() const override;

  template <class D>
  static void describe(D& d) {
    d.template base<BaseRoomManager>();
    d.field("defaultSprite", &SortRoomManager::defaultSprite);
    d.field("sortParams", &SortRoomManager::sortParams);
    d.field("logicFlag", &SortRoomManager::logicFlag);
    d.field("answers", &SortRoomManager::answers);
    d.field("animeParam", &SortRoomManager::animeParam);
    d.field("correctSound", &SortRoomManager::correctSound);
  }

 protected:
  void OnAnimeStart() override;
  void UpdateScreen() override;
  virtual void OnSortClicked(EventButton* eventButton);
  virtual void OnPlateClicked(LogicFlags flag, EventButton* eventButton);
  virtual void Correct() {}
  virtual void ShowItem(LogicStatus status, eng::Image* image, const std::vector<eng::Sprite>& sprites);
  virtual void DisableSort();

  bool isAnswerItem(ItemTypes item) const;
  bool isArranged() const;

  eng::Sprite defaultSprite;
  std::vector<SortParameter> sortParams;
  LogicFlags logicFlag = LogicFlags::None;
  std::vector<ItemTypes> answers;
  AnimeParameterList animeParam;
  std::string correctSound = "correct";
};

}  // namespace game
