#include "game/rooms/logic_check_base_button.h"

#include "game/core/data_manager.h"
#include "game/core/sound_manager.h"
#include "game/rooms/room.h"
#include "game/ui/panel_shake.h"

namespace game {

std::string LogicCheckBaseButton::Validate() const {
  if (answers.size() < buttons.size())
    return "answers has " + std::to_string(answers.size()) + " entries for " + std::to_string(buttons.size()) +
           " dials: every dial needs its answer";
  return eng::Component::Validate();
}

bool LogicCheckBaseButton::isCorrect() const {
  const DataManager& data = DataManager::Instance();
  for (ItemTypes item : needUsedItems)
    if (!data.UsedItem(item)) return false;
  for (LogicFlags flag : needClearLogics)
    if (!data.IsClearFlag(flag)) return false;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const LogicBaseButton* dial = buttons[i].Get();
    if (!dial || i >= answers.size() || dial->CurrentIndex() != answers[i]) return false;
  }
  return true;
}

void LogicCheckBaseButton::OnClicked() {
  if (!isCorrect()) {
    SoundManager::Play(incorrectSound);
    // The puzzle's panel (the button's group of dials) shakes; a button
    // standing in the room itself shakes alone, never the room picture.
    eng::Node* parent = GetNode().Parent();
    PanelShake::Shake(parent && !parent->GetComponent<Room>() ? *parent : GetNode());
    return;
  }
  // Solved puzzles are not skipped: a reachable check button replays its
  // sound, saves again and raises again.
  SoundManager::Play(correctSound);
  DataManager::Instance().SaveFlagStatus(logicFlag, LogicStatus::Clear);
  Corrected.Invoke();
}

void LogicCheckBaseButton::ResetInput() {
  DataManager& data = DataManager::Instance();
  if (!data.NeedReset(logicFlag)) return;
  for (auto& button : buttons)
    if (LogicBaseButton* dial = button.Get()) dial->ResetInput();
  data.SaveInput(logicFlag);
}

ESCAPE_COMPONENT(LogicCheckBaseButton);

}  // namespace game
