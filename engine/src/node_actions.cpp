/*
 * Offers ready-made actions that show, hide or toggle target nodes, load a scene, log or quit;
 * targets whose node is gone are skipped.
 */
#include "engine/node_actions.h"

#include <stdexcept>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_manager.h"

namespace eng {

ESCAPE_COMPONENT(NodeActions);

void NodeActions::Show() {
  for (auto& t : targets)
    if (Node* n = t.Get()) n->SetActive(true);
}

void NodeActions::Hide() {
  for (auto& t : targets)
    if (Node* n = t.Get()) n->SetActive(false);
}

// Flips each target by its own flag, so a mixed group stays mixed.
void NodeActions::Toggle() {
  for (auto& t : targets)
    if (Node* n = t.Get()) n->SetActive(!n->ActiveSelf());
}

void NodeActions::LoadScene() {
  SceneManager& scenes = Engine::Get().Scenes();
  const int index = scenes.Resolve(scene);
  // Resolve reports an unknown scene as a negative index, which must not reach Load.
  if (index < 0) throw std::runtime_error("no scene '" + scene + "' in the build list");
  scenes.Load(index);
}

void NodeActions::Log() { LogInfo("{}", message); }

void NodeActions::Quit() { Engine::Get().Quit(0); }

}  // namespace eng
