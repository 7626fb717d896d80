// An order puzzle close-up: buttons pressed in sequence, lamps counting the
// presses, an enter button that checks; a right sequence clears the flag,
// animates and leaves. The entry lives in memory for the life of the scene.
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "game/core/enums.h"
#include "game/rooms/anime_parameter.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/event_button.h"
#include "game/rooms/order_logic_button.h"
#include "game/rooms/room.h"

namespace game {

// Reset and the two tap handlers are virtual, so a variant can change how presses are taken while
// keeping the lamps, the animation and the exit.
class MoveAfterOrderLogicRoomManager : public BaseRoomManager {
 public:
  void OnActivate() override;
  void OnDeactivate() override;
  std::string Validate() const override;

  // Read access for tests and play scripts.
  int EnteredCount() const { return index; }
  // Has the full slot count, with None in unfilled slots; EnteredCount tells how many presses were
  // made.
  const std::vector<OrderButtonTypes>& Inputs() const { return inputs; }

  template <class D>
  static void describe(D& d) {
    using M = MoveAfterOrderLogicRoomManager;
    d.template base<BaseRoomManager>();
    d.field("logicFlag", &M::logicFlag);
    d.field("defaultImage", &M::defaultImage);
    d.field("circleImages", &M::circleImages);
    d.field("redCircleColor", &M::redCircleColor);
    d.field("greenCircleColor", &M::greenCircleColor);
    d.field("orderButtons", &M::orderButtons);
    d.field("orderAnswerButton", &M::orderAnswerButton);
    d.field("answers", &M::answers);
    d.field("inputs", &M::inputs);
    d.field("correctAnimeParam", &M::correctAnimeParam);
    d.field("inputUI", &M::inputUI);
    d.field("destinationRoom", &M::destinationRoom);
    d.field("correctSound", &M::correctSound);
    d.field("incorrectSound", &M::incorrectSound);
    d.field("needUsedItems", &M::needUsedItems);
    d.field("needClearLogics", &M::needClearLogics);
  }

 protected:
  void OnAnimeStart() override;
  void OnAnimeEnd() override;
  void UpdateScreen() override;
  // Clears the entry but does not repaint; callers follow it with UpdateScreen.
  virtual void Reset();
  virtual void TapOrderButton(OrderButtonTypes type);
  virtual void TapOrderAnswerButton(EventButton* eventButton);

  // Cleared by a right entry; while it is clear, the lamps are not repainted.
  LogicFlags logicFlag = LogicFlags::None;
  eng::Sprite defaultImage;
  // Lamps light in list order, whichever button was pressed. Their number may differ from the
  // number of answers.
  std::vector<eng::Handle<eng::Image>> circleImages;
  eng::Color redCircleColor{1, 0, 0, 1};
  eng::Color greenCircleColor{0, 1, 0, 1};
  std::vector<eng::Handle<OrderLogicButton>> orderButtons;
  eng::Handle<EventButton> orderAnswerButton;  // optional
  // The expected buttons in press order; its size is also the length of a full entry.
  std::vector<OrderButtonTypes> answers;
  // Sized by scene data, at least as long as answers and circleImages; Validate reports a shorter
  // list.
  std::vector<OrderButtonTypes> inputs;
  AnimeParameterList correctAnimeParam;
  eng::Handle<eng::Node> inputUI;  // required
  eng::Handle<Room> destinationRoom;
  std::string correctSound = "correct";
  std::string incorrectSound = "incorrect";
  // All of these must have been used; an empty list sets no condition, and the same holds for
  // needClearLogics.
  std::vector<ItemTypes> needUsedItems;
  std::vector<LogicFlags> needClearLogics;
  // Next slot to fill and also the number of presses so far. It runs from 0 to the number of
  // answers, and the press after that restarts the entry.
  int index = 0;

 private:
  bool isCorrect() const;
};

}  // namespace game
