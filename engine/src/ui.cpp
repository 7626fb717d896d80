/*
 * Binds clicks named in scene data to component operations, and decides which button a tap
 * reaches. A hit test goes through the nodes from the top of the drawing order down, takes the
 * first tap target under the point, and climbs from it to the nearest enabled button, which must
 * then pass the interactable checks. CollectTapTargets stores that walk as a list so that many
 * points can be tested without repeating it. Such a list holds node pointers and world matrices,
 * so it must be collected again once nodes move, change or go away.
 */
#include "engine/ui.h"

#include <fmt/format.h>

#include <typeinfo>
#include <unordered_map>

#include "engine/engine.h"
#include "engine/log.h"

namespace eng {

ESCAPE_ABSTRACT_COMPONENT(Component);
ESCAPE_COMPONENT(Image);
ESCAPE_COMPONENT(Text);
ESCAPE_COMPONENT(Button);
ESCAPE_COMPONENT(PanelGroup);
ESCAPE_COMPONENT(Canvas);

const std::vector<std::pair<std::string, int>>& EnumTraits<TextAlign>::Members() {
  static const std::vector<std::pair<std::string, int>> m = {
      {"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3}, {"MiddleCenter", 4},
      {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7}, {"LowerRight", 8}};
  return m;
}

// A click whose component has gone, or whose operation was never resolved, does nothing.
void ClickBinding::Invoke() const {
  Component* c = component.Get();
  if (!c || !op) return;
  const TypeInfo* t = TypeRegistry::Of(*c);
  if (!t) return;
  Engine::Guard(*c, call.c_str(), [&] { op->call(t->self(c)); });
}

// Checks the type and operation names at once, but leaves finding the component to a fixup.
// Pointers are used right after their null checks, so this relies on Fail not returning.
void FieldCodec<ClickBinding>::Read(ClickBinding& out, const SceneValue& v, LoadContext& ctx) {
  if (v.IsScalar()) {
    out.call = v.scalar;
  } else if (v.IsMapping()) {
    for (auto& [k, x] : v.entries) {
      if (k == "call" && x.IsScalar()) {
        out.call = x.scalar;
      } else if (k == "target" && x.IsScalar()) {
        out.target = x.scalar;
      } else {
        ctx.Fail(x, fmt::format("unknown click key '{}' (expected target, call)", k));
      }
    }
  } else {
    ctx.Fail(v, "expected a click 'Type.Operation' or {target: PATH, call: Type.Operation}");
  }
  // Splits at the first dot: Door.Open gives the type Door and the operation Open.
  const auto dot = out.call.find('.');
  if (dot == std::string::npos) ctx.Fail(v, fmt::format("click '{}' is not Type.Operation", out.call));
  const std::string typeName = out.call.substr(0, dot);
  const std::string opName = out.call.substr(dot + 1);
  const TypeInfo* t = TypeRegistry::Find(typeName);
  if (!t) ctx.Fail(v, fmt::format("click '{}': unknown component type '{}'", out.call, typeName));
  out.op = t->Click(opName);
  if (!out.op) {
    std::string ops;
    for (auto& c : t->clicks) ops += (ops.empty() ? "" : ", ") + c.name;
    ctx.Fail(v, fmt::format("click '{}': {} has no click operation '{}' (has: {})", out.call, typeName, opName,
                            ops.empty() ? "none" : ops));
  }
  // The fixup runs later, so it takes copies of the context and the value. The slot is a raw
  // pointer: the binding must stay at the same address until the fixups have run.
  LoadContext snapshot = ctx.Snapshot();
  ClickBinding* slot = &out;
  SceneValue at = v;
  ctx.fixups.push_back([slot, at, snapshot, t]() mutable {
    // Without a target path, the component is looked for on the node that was being loaded when
    // the click was read.
    Node* n = snapshot.node;
    if (!slot->target.empty()) {
      SceneValue path = SceneValue::MakeScalar(slot->target);
      // The path gets the click's own position so that an error about it can point to the right
      // place in the scene file.
      path.line = at.line;
      path.column = at.column;
      n = ResolveReference(path, snapshot);
    }
    Component* c = FindComponentOn(*n, [t](Component* x) { return t->isInstance(x); });
    if (!c) snapshot.Fail(at, fmt::format("click '{}': node {} has no {} component", slot->call, n->Path(), t->name));
    slot->component.Reset(c);
  });
}

// Writes the mapping form even for a click that was read from the short scalar form.
SceneValue FieldCodec<ClickBinding>::Write(const ClickBinding& b) {
  SceneValue v;
  v.kind = SceneValue::Kind::Mapping;
  v.entries.emplace_back("target", FieldCodec<std::string>::Write(b.target));
  v.entries.emplace_back("call", FieldCodec<std::string>::Write(b.call));
  return v;
}

// Runs the bindings first and then the listeners, each in list order. It does not look at enabled
// or interactable; the hit test decides that beforehand.
void Button::Click() {
  for (std::size_t i = 0; i < onClick.size(); ++i) onClick[i].Invoke();
  for (std::size_t i = 0; i < listeners.size(); ++i) Engine::Guard(*this, "listener", listeners[i]);
}

// The pivot is a fraction of the size: a width of 100 spans -50 to 50 with pivot 0.5 and 0 to 100
// with pivot 0. The corners go round the edge, so 0 and 2 are opposite.
std::array<Vec2, 4> ElementCorners(const Node& n) {
  const Affine m = n.WorldMatrix();
  const float x0 = -n.pivot.x * n.size.x, x1 = (1 - n.pivot.x) * n.size.x;
  const float y0 = -n.pivot.y * n.size.y, y1 = (1 - n.pivot.y) * n.size.y;
  auto p = [&](float x, float y) {
    Vec3 w = m.Apply({x, y, 0});
    return Vec2{w.x, w.y};
  };
  return {p(x0, y0), p(x1, y0), p(x1, y1), p(x0, y1)};
}

// The midpoint of two opposite corners is the centre even when the node is rotated.
Vec2 ElementCentre(const Node& n) {
  auto c = ElementCorners(n);
  return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

namespace {
bool containsLocal(const Node& n, const Affine& world, Vec2 p);
}

bool ElementContains(const Node& n, Vec2 p) { return containsLocal(n, n.WorldMatrix(), p); }

// Multiplies the alpha of the enabled groups from the node up to its root, so two nested groups at
// 0.5 give 0.25.
float EffectiveAlpha(const Node& n) {
  float a = 1;
  for (const Node* p = &n; p; p = p->Parent())
    if (auto* g = p->GetComponent<PanelGroup>(); g && g->enabled) a *= g->alpha;
  return a;
}

namespace {

// Separate bits, so that one component can be of several kinds at once.
enum : unsigned char { kImage = 1, kText = 2, kPanel = 4, kButton = 8 };

}  // namespace

// Which of the hit test's element types a component is. The hit test asks
// this for every component of every node it passes; a dynamic_cast per ask
// was most of its cost, so the answer is kept on the component.
struct ElementKinds {
  static unsigned char of(const Component& c) {
    // 0xFF marks a component not yet examined; the four bits add up to 15 at most, so no real
    // answer can equal it.
    if (c.elementKind_ != 0xFF) return c.elementKind_;
    unsigned char k = 0;
    if (dynamic_cast<const Image*>(&c)) k |= kImage;
    if (dynamic_cast<const Text*>(&c)) k |= kText;
    if (dynamic_cast<const PanelGroup*>(&c)) k |= kPanel;
    if (dynamic_cast<const Button*>(&c)) k |= kButton;
    c.elementKind_ = k;
    return k;
  }
};

namespace {

unsigned char elementKind(const Component& c) { return ElementKinds::of(c); }

// Node::GetComponent<T> for the element types.
template <class T>
T* element(const Node& n, unsigned char kind) {
  // The cast is unchecked, so T has to be the type that kind stands for. Disabled components are
  // returned too, and callers test enabled themselves.
  for (auto& c : n.Components())
    if ((elementKind(*c) & kind) && !c->IsDestroyed()) return static_cast<T*>(c.get());
  return nullptr;
}

bool isTapTarget(const Node& n) {
  for (auto& c : n.Components()) {
    if (!c->enabled) continue;
    const unsigned char k = elementKind(*c);
    if ((k & kImage) && static_cast<const Image*>(c.get())->raycastTarget) return true;
    if ((k & kText) && static_cast<const Text*>(c.get())->raycastTarget) return true;
  }
  return false;
}

// A hidden node and a panel group that lets taps through hide a subtree.
bool takesTaps(const Node& n) {
  if (!n.ActiveInHierarchy()) return false;
  auto* g = element<PanelGroup>(n, kPanel);
  return !(g && g->enabled && !g->blocksRaycasts);
}

// Brings the point into the node's own space, where the element is an upright rectangle whatever
// its rotation or scale. Points on the edge count as inside.
bool containsLocal(const Node& n, const Affine& world, Vec2 p) {
  Vec2 local;
  if (!InverseProject(world, p, local)) return false;
  const float x0 = -n.pivot.x * n.size.x, x1 = (1 - n.pivot.x) * n.size.x;
  const float y0 = -n.pivot.y * n.size.y, y1 = (1 - n.pivot.y) * n.size.y;
  return local.x >= x0 && local.x <= x1 && local.y >= y0 && local.y <= y1;
}

// Depth-first from the top of the drawing order: children (last first), then
// the node itself, since a node is drawn below its children. World matrices
// are built on the way down.
Node* topmostTarget(Node& n, const Affine& parent, Vec2 p) {
  if (!takesTaps(n)) return nullptr;
  const Affine world = parent * n.LocalMatrix();
  for (auto it = n.Children().rbegin(); it != n.Children().rend(); ++it)
    if (Node* hit = topmostTarget(**it, world, p)) return hit;
  if (isTapTarget(n) && containsLocal(n, world, p)) return &n;
  return nullptr;
}

// Must visit nodes in the same order as topmostTarget, because topmostIn takes the first match in
// the list as the topmost one.
void collectTargets(Node& n, const Affine& parent, std::vector<TapTarget>& out) {
  if (!takesTaps(n)) return;
  const Affine world = parent * n.LocalMatrix();
  for (auto it = n.Children().rbegin(); it != n.Children().rend(); ++it) collectTargets(**it, world, out);
  if (isTapTarget(n)) out.push_back({&n, world});
}

std::string describeNode(const Node& n) { return n.Path(); }

// The rest of a hit test once the topmost target is known: the button that
// owns it, unless something keeps that button from being clicked. Without
// `explain` the reasons are left out (callers that test many buttons).
HitResult resolveTarget(Node* target, bool explain = true) {
  HitResult r;
  r.target = target;
  if (!r.target) {
    if (explain) r.whyNot = "no tap target there";
    return r;
  }
  Node* n = r.target;
  Button* button = nullptr;
  // A tap on a label inside a button belongs to that button. Disabled buttons are passed over, so
  // one further up can still take the tap.
  for (Node* cur = n; cur && !button; cur = cur->Parent())
    if (auto* b = element<Button>(*cur, kButton); b && b->enabled) button = b;
  if (!button) {
    if (explain) r.whyNot = fmt::format("the tap lands on {}, which is not a button", describeNode(*n));
    return r;
  }
  // The search has already stopped at this button, so a tap on a non-interactable one is not
  // handed on to a button further up.
  if (!button->interactable) {
    if (explain) r.whyNot = fmt::format("{} is not interactable", describeNode(button->GetNode()));
    return r;
  }
  // Starts at the button's own node, so a panel group on the button itself can block it as well.
  for (Node* cur = &button->GetNode(); cur; cur = cur->Parent())
    if (auto* g = element<PanelGroup>(*cur, kPanel); g && g->enabled && !g->interactable) {
      if (explain) r.whyNot = fmt::format("{} is inside the non-interactable panel group {}", describeNode(button->GetNode()),
                             describeNode(*cur));
      return r;
    }
  r.button = button;
  return r;
}

}  // namespace

HitResult HitTest(Vec2 p) {
  Node* target = nullptr;
  auto roots = Engine::Get().RootsInDrawOrder();
  for (auto it = roots.rbegin(); it != roots.rend() && !target; ++it) target = topmostTarget(**it, Affine::Identity(), p);
  return resolveTarget(target);
}

std::vector<TapTarget> CollectTapTargets() {
  std::vector<TapTarget> out;
  auto roots = Engine::Get().RootsInDrawOrder();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) collectTargets(**it, Affine::Identity(), out);
  return out;
}

namespace {
Node* topmostIn(const std::vector<TapTarget>& targets, Vec2 p) {
  for (const TapTarget& t : targets)
    if (containsLocal(*t.node, t.world, p)) return t.node;
  return nullptr;
}
}  // namespace

HitResult HitTestIn(const std::vector<TapTarget>& targets, Vec2 p) { return resolveTarget(topmostIn(targets, p)); }

// The yes-or-no counterpart of WhyNotClickable for testing many buttons against one list. The list
// has to match the present state of the scene.
bool IsClickable(Node& node, const std::vector<TapTarget>& targets) {
  if (!node.ActiveInHierarchy()) return false;
  Button* b = element<Button>(node, kButton);
  // Only the centre is tested: a button covered there is not clickable even if its edges are free.
  return b && b->enabled && resolveTarget(topmostIn(targets, ElementCentre(node)), false).button == b;
}

std::string WhyNotClickable(Node& node) {
  if (!node.ActiveInHierarchy()) return fmt::format("{} is hidden", node.Path());
  Button* b = element<Button>(node, kButton);
  if (!b) return fmt::format("{} has no Button", node.Path());
  if (!b->enabled) return fmt::format("{} has a disabled Button", node.Path());
  HitResult r = HitTest(ElementCentre(node));
  if (r.button == b) return {};
  if (r.button) return fmt::format("{} is covered by {}", node.Path(), r.button->GetNode().Path());
  if (r.target) {
    // The topmost target belongs to this button but something blocks it.
    bool own = false;
    // Tells a blocked button from a covered one. If the target is this node or lies below it, as
    // with the label of a non-interactable button, the reason from the hit test is the useful one.
    for (Node* cur = r.target; cur; cur = cur->Parent())
      if (cur == &node) own = true;
    if (own) return r.whyNot;
    return fmt::format("{} is covered by {}", node.Path(), r.target->Path());
  }
  return fmt::format("{} has no tap target under its centre", node.Path());
}

}  // namespace eng
