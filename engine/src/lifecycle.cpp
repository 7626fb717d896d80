#include "lifecycle.h"

#include "engine/engine.h"
#include "engine/sequence.h"

namespace eng {

void Lifecycle::activate(Component& c) {
  if (c.destroyed_ || c.activated_) return;
  if (!c.created_) {
    c.created_ = true;
    Engine::Guard(c, "OnCreate", [&] { c.OnCreate(); });
    // OnCreate may have hidden the node again.
    if (!c.node_->ActiveInHierarchy() || c.destroyed_) return;
  }
  c.activated_ = true;
  Engine::Guard(c, "OnActivate", [&] { c.OnActivate(); });
}

void Lifecycle::deactivate(Component& c) {
  if (!c.activated_) return;
  c.activated_ = false;
  SequenceScheduler::Get().StopAllOf(c);
  Engine::Guard(c, "OnDeactivate", [&] { c.OnDeactivate(); });
}

void Lifecycle::Refresh(Node& n) {
  const bool parentActive = n.parent_ ? n.parent_->activeInHierarchy_ : (n.scene_ != nullptr);
  const bool now = n.activeSelf_ && parentActive && !n.destroyQueued_;
  if (now == n.activeInHierarchy_) return;
  n.activeInHierarchy_ = now;
  // Index loops: hooks may add components or children.
  for (std::size_t i = 0; i < n.components_.size(); ++i) {
    // A hook may have flipped this node back; act on the current state only.
    if (n.activeInHierarchy_ != now) return;
    Component& c = *n.components_[i];
    if (now)
      activate(c);
    else
      deactivate(c);
  }
  for (std::size_t i = 0; i < n.children_.size(); ++i) {
    if (n.activeInHierarchy_ != now) return;
    Refresh(*n.children_[i]);
  }
}

void Lifecycle::ActivateTree(Node& n) {
  // Same walk as Refresh from the inactive state, used for a fresh load.
  n.activeInHierarchy_ = false;
  Refresh(n);
}

void Lifecycle::Attached(Component& c) {
  if (c.node_->ActiveInHierarchy()) activate(c);
}

void Lifecycle::destroyComponent(Component& c) {
  if (c.destroyed_) return;
  deactivate(c);
  SequenceScheduler::Get().StopAllOf(c);
  c.destroyed_ = true;
  if (c.created_) Engine::Guard(c, "OnDestroyed", [&] { c.OnDestroyed(); });
  c.MarkDead();
}

void Lifecycle::DestroyTree(Node& n) {
  // Deactivate the whole subtree first (OnDeactivate before OnDestroyed),
  // then destroy depth-first in document order.
  n.destroyQueued_ = true;
  Refresh(n);
  for (std::size_t i = 0; i < n.components_.size(); ++i) destroyComponent(*n.components_[i]);
  for (std::size_t i = 0; i < n.children_.size(); ++i) DestroyTree(*n.children_[i]);
  n.MarkDead();
}

void Lifecycle::Start(Component& c) {
  if (c.started_ || c.destroyed_ || !c.activated_) return;
  c.started_ = true;
  Engine::Guard(c, "OnStart", [&] { c.OnStart(); });
}

void Lifecycle::Frame(Component& c, float dt) {
  if (c.destroyed_ || !c.activated_ || !c.enabled) return;
  if (!c.started_) Start(c);
  Engine::Guard(c, "OnFrame", [&] { c.OnFrame(dt); });
}

void Lifecycle::SetScene(Node& n, Scene* s) {
  n.scene_ = s;
  for (auto& c : n.children_) SetScene(*c, s);
}

}  // namespace eng
