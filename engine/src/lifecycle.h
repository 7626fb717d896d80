// Hook dispatch for nodes and components (engine-internal).
#pragma once

#include "engine/component.h"
#include "engine/node.h"

namespace eng {

class Lifecycle {
 public:
  // Recomputes active-in-hierarchy below (and including) n, running
  // OnCreate/OnActivate or OnDeactivate where it changed.
  static void Refresh(Node& n);
  // A component added to a node at run time.
  static void Attached(Component& c);
  // Scene load: OnCreate + OnActivate for every active node, depth-first.
  static void ActivateTree(Node& n);
  // OnDeactivate (if active) then OnDestroyed for the subtree; marks dead.
  static void DestroyTree(Node& n);
  static void Start(Component& c);
  static void Frame(Component& c, float dt);
  static bool Started(const Component& c) { return c.started_; }
  static bool Destroyed(const Component& c) { return c.destroyed_; }
  static bool QueuedForDestroy(const Node& n) { return n.destroyQueued_; }
  static void QueueForDestroy(Node& n) { n.destroyQueued_ = true; }
  static void SetScene(Node& n, Scene* s);
  static void SetActiveFlag(Node& n, bool v) { n.activeInHierarchy_ = v; }

 private:
  static void activate(Component& c);
  static void deactivate(Component& c);
  static void destroyComponent(Component& c);
};

}  // namespace eng
