/*
 * Finds the stage settings, either by tag through the engine or by walking a tree depth first, and
 * checks their save file name.
 */
#include "game/core/original_manager.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/node.h"
#include "engine/save_store.h"

namespace game {

OriginalManager* OriginalManager::Find() {
  eng::Node* node = eng::Engine::Get().FindWithTag("Original");
  return node ? node->GetComponent<OriginalManager>() : nullptr;
}

OriginalManager* OriginalManager::FindIn(eng::Node& root) {
  // A hidden node hides its whole subtree from the search.
  if (!root.ActiveSelf()) return nullptr;
  // A tagged node without the component does not end the search; its children are still tried.
  if (root.tag == "Original")
    if (auto* found = root.GetComponent<OriginalManager>()) return found;
  for (auto& child : root.Children())
    if (auto* found = FindIn(*child)) return found;
  return nullptr;
}

std::string OriginalManager::Validate() const {
  const std::string why = eng::SaveStore::NameProblem(saveDataDir);
  if (why.empty()) return {};
  return fmt::format("saveDataDir \"{}\" is not a plain file name ({}): the stage could not save its progress",
                     saveDataDir, why);
}

std::vector<int> FixedHintOriginalManager::showHintMessage() {
  // HintResults makes the same substitution, so the two must change together.
  if (hintIds.empty()) return {0};
  return hintIds;
}

ESCAPE_ABSTRACT_COMPONENT(OriginalManager);
ESCAPE_COMPONENT(FixedHintOriginalManager);

}  // namespace game
