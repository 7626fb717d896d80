#include "game/stages/lark/lark_musicnotes_manager.h"

#include <vector>

#include "engine/engine.h"
#include "engine/node.h"

namespace game {

void Lark_Musicnotes_Manager::OnActivate() {
  eng::Node& node = GetNode();
  const float x = defaultPosX;
  node.position = {x, START_Y, 0};
  // The swing widens as the note rises.
  std::vector<eng::Vec3> points = {{x - 5, 0, 0},   {x + 10, 100, 0}, {x - 10, 200, 0}, {x + 20, 300, 0},
                                   {x - 20, 400, 0}, {x + 30, 500, 0}, {x - 30, 600, 0}};
  if (sequence) sequence->Kill(false);
  eng::Tweens& tweens = eng::Engine::Get().GetTweens();
  sequence = tweens.NewSequence();
  sequence->Append(tweens.Path(&node, std::move(points), RISE_SECONDS, 10));
  const eng::Handle<eng::Node> self(&node);
  sequence->OnComplete([self] {
    if (eng::Node* n = self.Get()) n->SetActive(false);
  });
}

void Lark_Musicnotes_Manager::OnDeactivate() {
  if (sequence) sequence->Kill(false);
  sequence.reset();
  GetNode().SetActive(false);
}

ESCAPE_COMPONENT(Lark_Musicnotes_Manager);

}  // namespace game
