// Components and their hooks.
//
// Hook rules (the game relies on each one):
// - OnCreate runs once per component: at scene load for components on nodes
//   active in the hierarchy; for a node that starts hidden, at its first
//   activation; at once for a component added at run time to an active node.
//   Every component of a scene exists, with its fields set, before the first
//   hook of its load runs, so lookups may find a component whose OnCreate has
//   not run yet.
// - OnActivate runs each time the node becomes active in the hierarchy
//   (right after OnCreate the first time); OnDeactivate each time it stops
//   being so (hiding a parent counts, and so does destruction of an active
//   node, before OnDestroyed).
// - OnStart runs once, before the component's first OnFrame; at a scene load
//   only after every OnCreate and OnActivate of that load has run.
// - OnFrame(dt) runs each frame while the node is active and the component
//   enabled. OnDestroyed runs when the component is destroyed, also when its
//   scene is unloaded.
// - Hooks run depth-first in document order: a node's components in order,
//   then its children in order.
// - Hiding a node stops every timed sequence started on its components.
// - An exception escaping a hook or a click is caught by the engine, logged
//   with the component type, node path and hook name, and ends that hook only.
// - `enabled` switches a component off without hiding its node: a disabled
//   component gets no OnFrame, and a disabled image neither draws nor
//   catches taps. Activation hooks follow the node, not `enabled`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/reflect.h"
#include "engine/sequence.h"

namespace eng {

class Node;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  Node& GetNode() const { return *node_; }
  Node* NodePtr() const { return node_; }
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return destroyed_; }

  // Starts a timed sequence owned by this component: it runs at once, inside
  // this call, up to its first wait. On a component whose node is hidden this
  // is a logged no-op (the sequence is dropped without running).
  SequenceHandle StartSequence(Sequence sequence);
  void StopSequence(const SequenceHandle& handle);
  void StopAllSequences();

  // Runs the component's scene-data checks; an empty string means valid. The
  // loader turns a message into a load error naming the node.
  virtual std::string Validate() const { return {}; }
  // The same, for checks that need the whole scene (a collaborator found by
  // tag): the scene's root nodes as loaded, before any hook has run.
  virtual std::string ValidateInScene(const std::vector<Node*>& sceneRoots) const { return {}; }

  bool enabled = true;

  template <class D>
  static void describe(D& d) {
    d.field("enabled", &Component::enabled);
  }

  // Hooks. Protected in spirit; public so the engine's lifecycle can call them.
  virtual void OnCreate() {}
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  virtual void OnStart() {}
  virtual void OnFrame(float dt) {}
  virtual void OnDestroyed() {}

 private:
  friend class Node;
  friend class Lifecycle;
  Node* node_ = nullptr;
  bool created_ = false;
  bool started_ = false;
  bool activated_ = false;  // OnActivate ran and OnDeactivate did not yet
  bool destroyed_ = false;
  int sequenceCount_ = 0;
  friend class SequenceScheduler;
  // Which UI element types this component is, as the hit test asks (kept
  // here once known: finding it per ask was most of a hit test's cost).
  mutable unsigned char elementKind_ = 0xFF;
  friend struct ElementKinds;
};

template <class T>
bool RegisterComponent(const char* name, bool abstract) {
  auto info = std::make_unique<TypeInfo>();
  info->name = name;
  info->type = typeid(T);
  if constexpr (!std::is_abstract_v<T>)
    if (!abstract) info->create = [] { return std::make_unique<T>(); };
  info->self = [](Component* c) -> void* { return static_cast<T*>(c); };
  info->isInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
  Describer<T> d(*info);
  T::describe(d);
  TypeRegistry::Add(std::move(info));
  return true;
}

template <class C>
SceneValue FieldCodec<Handle<C>, std::enable_if_t<std::is_base_of_v<Component, C>>>::Write(
    const Handle<C>& h) {
  C* c = h.Get();
  return FieldCodec<std::string>::Write(c ? NodePathOf(c->NodePtr()) : std::string());
}

}  // namespace eng
