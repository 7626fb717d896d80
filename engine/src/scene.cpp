/*
 * Owns the root nodes of one scene, points each added root at it, and finds living roots by name
 * or deeper nodes by absolute path.
 */
#include "engine/scene.h"

#include <algorithm>

#include "lifecycle.h"

namespace eng {

Scene::~Scene() = default;

Node* Scene::AddRoot(std::unique_ptr<Node> node) {
  Node* raw = node.get();
  Lifecycle::SetScene(*raw, this);
  roots_.push_back(std::move(node));
  return raw;
}

std::unique_ptr<Node> Scene::TakeRoot(Node* node) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == node; });
  if (it == roots_.end()) return nullptr;
  auto owned = std::move(*it);
  roots_.erase(it);
  return owned;
}

Node* Scene::Root(std::string_view name) const {
  for (auto& r : roots_)
    if (r->Name() == name && r->IsAlive()) return r.get();
  return nullptr;
}

Node* Scene::Find(std::string_view path) const {
  if (path.empty() || path[0] != '/') return nullptr;
  path.remove_prefix(1);
  // For "/World/Player" this splits into "World" and "Player". Without a second slash, npos makes
  // substr take the whole rest, so "/World" yields the root itself.
  const auto slash = path.find('/');
  Node* root = Root(path.substr(0, slash));
  if (!root || slash == std::string_view::npos) return root;
  return root->FindRelative(path.substr(slash + 1));
}

}  // namespace eng
