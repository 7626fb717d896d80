// Scene nodes: a name, a tag, an own active flag, ordered children, a local
// transform, an element rectangle and components.
//
// Coordinates: a node's position is the offset of its pivot (by default its
// centre) from its parent's centre, in reference pixels, y pointing up; the
// canvas is 720 x 1280 portrait. Rotation is Euler degrees (see math.h for
// the axis order). Children are drawn and hit in order: later siblings on
// top. Sibling names are unique, so a path ("/GameView/Items/Slot1") names
// one node.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"

namespace eng {

class Scene;

class Node : public Object {
 public:
  explicit Node(std::string name);
  ~Node() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  std::string tag;

  // Own flag and the effective one (own flag of this node and every parent).
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Showing or hiding runs OnActivate/OnDeactivate in the subtree; safe to
  // call from inside those hooks.
  void SetActive(bool active);

  Node* Parent() const { return parent_; }
  Scene* OwnerScene() const { return scene_; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  Node* Child(std::string_view name) const;
  // Path relative to this node ("Items/Slot1"); ".." goes up.
  Node* FindRelative(std::string_view path);
  std::string Path() const;  // "/Root/Child"
  Node* Root();

  // Creates a child at the end of the children (top of the drawing order).
  Node* AddChild(std::string name);
  // Re-parents this node (keeps its local transform).
  void SetParent(Node* newParent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  // Transform.
  Vec3 position{};
  Vec3 rotation{};  // Euler degrees
  Vec3 scale{1, 1, 1};
  // Element rectangle: width, height and pivot (0..1, from the bottom-left).
  Vec2 size{0, 0};
  Vec2 pivot{0.5f, 0.5f};

  Affine LocalMatrix() const;
  Affine WorldMatrix() const;
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 p);
  Vec3 WorldRotation() const;
  void SetWorldRotation(Vec3 euler);

  // Components.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren() const;  // this node first, then depth-first
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out) const;
  // Adds a component. On a node active in the hierarchy its OnCreate and
  // OnActivate run at once, inside this call.
  template <class T>
  T* AddComponent() {
    return static_cast<T*>(AddComponent(std::make_unique<T>()));
  }
  Component* AddComponent(std::unique_ptr<Component> c);
  // Attaches without running any hook (the scene loader fills fields first).
  Component* AttachForLoad(std::unique_ptr<Component> c);

 private:
  friend class Lifecycle;
  friend class SceneManager;
  friend class Scene;
  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyQueued_ = false;
  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Node::GetComponentInChildren() const {
  if (auto* t = GetComponent<T>()) return t;
  for (auto& c : children_)
    if (auto* t = c->GetComponentInChildren<T>()) return t;
  return nullptr;
}

template <class T>
void Node::GetComponentsInChildren(std::vector<T*>& out) const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (auto& c : children_) c->GetComponentsInChildren(out);
}

}  // namespace eng
