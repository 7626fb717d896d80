/*
 * Adds to the base's check: a use button left unset is reported by name, the first before the
 * second, ahead of the base's own result.
 */
#include "game/stages/finch/finch_07_03_03_manager.h"

namespace game {

std::string Finch_07_03_03_Manager::Validate() const {
  if (!useParam1.UseButton) return "useParam1.UseButton is required";
  if (!useParam2.UseButton) return "useParam2.UseButton is required";
  return UseAfterUseManager::Validate();
}

ESCAPE_COMPONENT(Finch_07_03_03_Manager);

}  // namespace game
