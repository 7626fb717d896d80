/*
 * Collects button presses into a fixed-size entry and checks it when the enter button is tapped.
 * Presses fill inputs at index, and UpdateScreen turns index into lamp colours. A wrong entry is
 * wiped; a right one saves the flag and starts the animation, whose hooks hide the input panel and
 * then change room.
 */
#include "game/rooms/move_after_order_logic_room_manager.h"

#include "game/core/data_manager.h"
#include "game/core/sound_manager.h"
#include "game/rooms/room_manager.h"
#include "game/ui/panel_shake.h"

namespace game {

std::string MoveAfterOrderLogicRoomManager::Validate() const {
  if (!inputUI) return "inputUI is required";
  // inputs is not resized in this class, so scene data must supply enough slots: 4 answers and 5
  // lamps need at least 5.
  if (inputs.size() < answers.size() || inputs.size() < circleImages.size())
    return "inputs has " + std::to_string(inputs.size()) + " entries: it needs one per answer (" +
           std::to_string(answers.size()) + ") and per lamp (" + std::to_string(circleImages.size()) + ")";
  return BaseRoomManager::Validate();
}

void MoveAfterOrderLogicRoomManager::OnActivate() {
  BaseRoomManager::OnActivate();
  for (auto& button : orderButtons)
    if (OrderLogicButton* b = button.Get()) b->Clicked.Add(this, &MoveAfterOrderLogicRoomManager::TapOrderButton);
  AddClickHandler(orderAnswerButton.Get(), &MoveAfterOrderLogicRoomManager::TapOrderAnswerButton);
}

// Mirrors OnActivate; a handler added there needs its removal here.
void MoveAfterOrderLogicRoomManager::OnDeactivate() {
  for (auto& button : orderButtons)
    if (OrderLogicButton* b = button.Get()) b->Clicked.Remove(this, &MoveAfterOrderLogicRoomManager::TapOrderButton);
  RemoveClickHandler(orderAnswerButton.Get(), &MoveAfterOrderLogicRoomManager::TapOrderAnswerButton);
}

void MoveAfterOrderLogicRoomManager::Reset() {
  index = 0;
  // Every entry, not only one per lamp: the check compares every answer
  // position, so a stale press past the lamps must not survive.
  for (OrderButtonTypes& input : inputs) input = OrderButtonTypes::None;
}

// With 3 answers, the fourth press finds index at 3, resets, stores itself in slot 0 and leaves
// index at 1, so one lamp is lit.
void MoveAfterOrderLogicRoomManager::TapOrderButton(OrderButtonTypes type) {
  // The press after a full entry starts a new one.
  if (index >= static_cast<int>(answers.size())) Reset();
  if (index < static_cast<int>(inputs.size())) inputs[index] = type;
  ++index;
  UpdateScreen();
}

// Every listed item must be used and every listed flag clear before the sequence counts. Unfilled
// slots hold None, so a short entry fails against an answer that names a button.
bool MoveAfterOrderLogicRoomManager::isCorrect() const {
  const DataManager& data = DataManager::Instance();
  for (ItemTypes item : needUsedItems)
    if (!data.UsedItem(item)) return false;
  for (LogicFlags flag : needClearLogics)
    if (!data.IsClearFlag(flag)) return false;
  for (std::size_t i = 0; i < answers.size(); ++i)
    if (i >= inputs.size() || inputs[i] != answers[i]) return false;
  return true;
}

void MoveAfterOrderLogicRoomManager::TapOrderAnswerButton(EventButton*) {
  // The enter button's own click sound is not played: only the verdict.
  if (!isCorrect()) {
    SoundManager::Play(incorrectSound);
    if (eng::Node* panel = inputUI.Get()) PanelShake::Shake(*panel);
    // Reset comes before UpdateScreen so that the lamps are repainted from index 0, all red.
    Reset();
    UpdateScreen();
    return;
  }
  SoundManager::Play(correctSound);
  // Saved before the animation starts, so the puzzle already counts as cleared while it plays.
  DataManager::Instance().SaveFlagStatus(logicFlag, LogicStatus::Clear);
  StartSequence(DoAnimation(correctAnimeParam));
}

void MoveAfterOrderLogicRoomManager::OnAnimeStart() { SetShown(inputUI, false); }

void MoveAfterOrderLogicRoomManager::OnAnimeEnd() {
  if (Room* room = destinationRoom.Get()) RoomManager::Instance().MoveRoom(room);
}

void MoveAfterOrderLogicRoomManager::UpdateScreen() {
  SetRoomSprite(defaultImage);
  // Lamps below index are green: index 2 of 4 lights the first two. Once the flag is clear they
  // keep their last colours.
  if (!DataManager::Instance().IsClearFlag(logicFlag)) {
    for (std::size_t i = 0; i < circleImages.size(); ++i)
      if (eng::Image* lamp = circleImages[i].Get())
        lamp->color = static_cast<int>(i) < index ? greenCircleColor : redCircleColor;
  }
  SetShown(inputUI, true);
}

ESCAPE_COMPONENT(MoveAfterOrderLogicRoomManager);

}  // namespace game
