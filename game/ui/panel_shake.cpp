/*
 * Moves a node sideways along a dying sine through a tween, and puts it back at rest_ on a
 * restart, at the end or on destruction.
 */
#include "game/ui/panel_shake.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/node.h"

namespace game {

void PanelShake::Shake(eng::Node& node) {
  auto* shake = node.GetComponent<PanelShake>();
  if (!shake) shake = node.AddComponent<PanelShake>();
  shake->start();
}

void PanelShake::stop() {
  if (!Shaking()) return;
  tween_->Kill(false);
  GetNode().position = rest_;
}

void PanelShake::start() {
  // Stopping first restores the node, so rest_ is not read in mid-shake and repeated shakes cannot
  // drift.
  stop();
  rest_ = GetNode().position;
  eng::Node* node = &GetNode();
  const eng::Vec3 rest = rest_;
  tween_ = eng::Engine::Get().GetTweens().Value(this, 0, 1, DURATION, [node, rest](float t) {
    constexpr float kTurns = 3.5f, kTau = 6.2831853f;
    // At t = 0.5 the offset is 10 * 0.5 * sin(3.5 pi) = -5 units.
    node->position = {rest.x + AMPLITUDE * (1 - t) * std::sin(kTau * kTurns * t), rest.y, rest.z};
  });
  tween_->SetEase(eng::Ease::Linear);
  tween_->OnComplete([node, rest] { node->position = rest; });
}

void PanelShake::OnDestroyed() { stop(); }

ESCAPE_COMPONENT(PanelShake);

}  // namespace game
