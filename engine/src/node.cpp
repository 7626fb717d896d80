/*
 * Keeps the node tree and works out transforms. A node owns its children and components, while
 * parent and scene links are plain back pointers. SetActive, AddChild and SetParent make their
 * change first and call Lifecycle::Refresh last, because Refresh reads those links and may run
 * hooks. World values are computed on demand by walking up the parents, so nothing needs updating
 * when a parent moves.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/log.h"
#include "lifecycle.h"

namespace eng {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
  MarkDead();
  // Children first, then components: handles to either read null already.
  children_.clear();
  components_.clear();
}

void Node::SetActive(bool active) {
  activeSelf_ = active;
  Lifecycle::Refresh(*this);
}

// Looks at direct children only; of several with the same name the first wins.
Node* Node::Child(std::string_view name) const {
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

// Empty parts and "." are skipped, so "a//b" finds the same node as "a/b", and an empty path
// returns this node. Going ".." above a root, or naming a child that isn't there, ends in null.
Node* Node::FindRelative(std::string_view path) {
  Node* cur = this;
  while (!path.empty() && cur) {
    const auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..")
      cur = cur->parent_;
    else
      cur = cur->Child(part);
  }
  return cur;
}

std::string Node::Path() const {
  std::string p = "/" + name_;
  for (const Node* n = parent_; n; n = n->parent_) p = "/" + n->name_ + p;
  return p;
}

Node* Node::Root() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return n;
}

Node* Node::AddChild(std::string name) {
  auto child = std::make_unique<Node>(std::move(name));
  Node* raw = child.get();
  raw->parent_ = this;
  raw->scene_ = scene_;
  children_.push_back(std::move(child));
  Lifecycle::Refresh(*raw);
  return raw;
}

void Node::SetParent(Node* newParent) {
  if (newParent == parent_ || newParent == this) return;
  if (!parent_) {
    LogError("SetParent on a root node '{}' is not supported; use the scene", Path());
    return;
  }
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == this; });
  // Ownership is taken out before the erase, which would otherwise delete this very node.
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  parent_ = newParent;
  Lifecycle::SetScene(*this, newParent->scene_);
  newParent->children_.push_back(std::move(self));
  Lifecycle::Refresh(*this);
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (s[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  const int cur = SiblingIndex();
  index = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
  auto self = std::move(s[cur]);
  s.erase(s.begin() + cur);
  // The index counts after removal: in A B C D, moving A to 2 gives B C A D.
  s.insert(s.begin() + index, std::move(self));
}

// Scale multiplies the columns of the rotation, so a point is scaled first, then rotated, then
// moved.
Affine Node::LocalMatrix() const {
  Affine a;
  auto r = RotationMatrix(rotation);
  for (int i = 0; i < 3; ++i) {
    a.m[i * 3 + 0] = r[i * 3 + 0] * scale.x;
    a.m[i * 3 + 1] = r[i * 3 + 1] * scale.y;
    a.m[i * 3 + 2] = r[i * 3 + 2] * scale.z;
  }
  a.t = position;
  return a;
}

Affine Node::WorldMatrix() const {
  Affine m = LocalMatrix();
  for (const Node* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
  return m;
}

Vec3 Node::WorldPosition() const { return parent_ ? parent_->WorldMatrix().Apply(position) : position; }

void Node::SetWorldPosition(Vec3 p) {
  if (!parent_) {
    position = p;
    return;
  }
  // Invert the parent's transform for this point (rotation/scale part).
  Affine pm = parent_->WorldMatrix();
  // With an unrotated parent at x = 10 and scale 2, a target of 16 gives d.x = 6 and a local x of
  // 3.
  Vec3 d = p - pm.t;
  // Solve pm.m * x = d by Cramer's rule.
  const auto& m = pm.m;
  const float det = m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
                    m[2] * (m[3] * m[7] - m[4] * m[6]);
  // A parent with a scale of 0 on an axis has no inverse; the position then stays unchanged.
  if (det == 0) return;
  auto solve = [&](int col) {
    std::array<float, 9> c = m;
    c[col] = d.x;
    c[3 + col] = d.y;
    c[6 + col] = d.z;
    return (c[0] * (c[4] * c[8] - c[5] * c[7]) - c[1] * (c[3] * c[8] - c[5] * c[6]) +
            c[2] * (c[3] * c[7] - c[4] * c[6])) /
           det;
  };
  position = {solve(0), solve(1), solve(2)};
}

Vec3 Node::WorldRotation() const {
  auto r = RotationMatrix(rotation);
  for (const Node* p = parent_; p; p = p->parent_) r = Multiply(RotationMatrix(p->rotation), r);
  return EulerFromMatrix(r);
}

void Node::SetWorldRotation(Vec3 euler) {
  auto want = RotationMatrix(euler);
  std::array<float, 9> parentRot{1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (const Node* p = parent_; p; p = p->parent_) parentRot = Multiply(RotationMatrix(p->rotation), parentRot);
  // World rotation is parentRot * local, so local is the inverse of parentRot times want. The
  // transpose is that inverse only for a pure rotation, which is why scale stays out of the loop
  // above.
  rotation = EulerFromMatrix(Multiply(Transpose(parentRot), want));
}

// Links the component without running hooks, so that a load can attach everything before
// Lifecycle::ActivateTree runs them. AddComponent runs them at once if the node is active.
Component* Node::AttachForLoad(std::unique_ptr<Component> c) {
  c->node_ = this;
  components_.push_back(std::move(c));
  return components_.back().get();
}

Component* Node::AddComponent(std::unique_ptr<Component> c) {
  Component* raw = AttachForLoad(std::move(c));
  Lifecycle::Attached(*raw);
  return raw;
}

}  // namespace eng
