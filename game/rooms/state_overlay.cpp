/*
 * Recomputes from saved data whether the target should be shown, keeping no copy of the answer
 * between checks. Validate demands at least one condition, because Holds treats an unset one as
 * met.
 */
#include "game/rooms/state_overlay.h"

#include "game/core/data_manager.h"

namespace game {

std::string StateOverlay::Validate() const {
  if (!target) return "target is required";
  if (target.Get() == &GetNode()) return "target must be another node: a hidden node is not checked";
  if (usedItem == ItemTypes::None && clearFlag == LogicFlags::None) return "usedItem or clearFlag is required";
  return {};
}

bool StateOverlay::Holds() const {
  // Without a DataManager the conditions count as unmet, so the target is hidden.
  if (!DataManager::Exists()) return false;
  const DataManager& data = DataManager::Instance();
  return (usedItem == ItemTypes::None || data.UsedItem(usedItem)) &&
         (clearFlag == LogicFlags::None || data.IsClearFlag(clearFlag));
}

void StateOverlay::apply() {
  eng::Node* node = target.Get();
  if (!node) return;
  const bool shown = Holds();
  // Since this runs every frame, SetActive is called only when the node's own state differs.
  if (node->ActiveSelf() != shown) node->SetActive(shown);
}

ESCAPE_COMPONENT(StateOverlay);

}  // namespace game
