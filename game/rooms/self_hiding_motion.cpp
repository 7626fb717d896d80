/*
 * Runs one fresh tween sequence per showing: activation kills any earlier one and lets the
 * subclass fill the new one, whose completion turns the node off.
 */
#include "game/rooms/self_hiding_motion.h"

#include "engine/engine.h"
#include "engine/node.h"

namespace game {

void SelfHidingMotion::OnActivate() {
  if (sequence) sequence->Kill(false);
  eng::Tweens& tweens = eng::Engine::Get().GetTweens();
  sequence = tweens.NewSequence();
  buildMotion(tweens, *sequence);
  // The callback holds a handle and tests it, so it does nothing if the node is gone by then.
  const eng::Handle<eng::Node> self(&GetNode());
  sequence->OnComplete([self] {
    if (eng::Node* n = self.Get()) n->SetActive(false);
  });
}

void SelfHidingMotion::OnDeactivate() {
  if (sequence) sequence->Kill(false);
  sequence.reset();
  GetNode().SetActive(false);
}

ESCAPE_ABSTRACT_COMPONENT(SelfHidingMotion);

}  // namespace game
