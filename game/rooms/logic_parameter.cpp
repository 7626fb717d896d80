/*
 * Switches a pair of optional nodes, either by the saved puzzle flag or both at once.
 */
#include "game/rooms/logic_parameter.h"

#include "game/core/data_manager.h"

namespace game {

void LogicParameter::Show() const {
  const bool clear = DataManager::Instance().IsClearFlag(LogicFlag);
  if (eng::Node* before = ObjectBeforeClear.Get()) before->SetActive(!clear);
  if (eng::Node* after = ObjectAfterClear.Get()) after->SetActive(clear);
}

// Ignores the flag; call Show afterwards to return to one visible node.
void LogicParameter::SetEnable(bool enable) const {
  if (eng::Node* before = ObjectBeforeClear.Get()) before->SetActive(enable);
  if (eng::Node* after = ObjectAfterClear.Get()) after->SetActive(enable);
}

}  // namespace game
