#include "game/core/original_manager.h"

#include "engine/engine.h"
#include "engine/node.h"

namespace game {

OriginalManager* OriginalManager::Find() {
  eng::Node* node = eng::Engine::Get().FindWithTag("Original");
  return node ? node->GetComponent<OriginalManager>() : nullptr;
}

std::vector<int> FixedHintOriginalManager::showHintMessage() {
  if (hintIds.empty()) return {0};
  return hintIds;
}

ESCAPE_ABSTRACT_COMPONENT(OriginalManager);
ESCAPE_COMPONENT(FixedHintOriginalManager);

}  // namespace game
