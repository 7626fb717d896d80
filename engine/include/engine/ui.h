// User-interface elements and the hit test. Drawing lives in the renderer;
// this is the data both drawing and hit testing read.
//
// Hit test: the topmost tap target under the pointer wins. Roots are visited
// in reverse drawing order (highest canvas sort order first), nodes in
// reverse hierarchy order (later siblings and children on top). A tap target
// is an enabled Image (or Text) with raycastTarget on an active node, whose
// ancestors' panel groups all block taps. The button that receives the click
// is on the target's node or its nearest ancestor with a Button; it must be
// interactable and every panel group above it interactable. A target
// without a clickable button swallows the tap (a cover).
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/reflect.h"

namespace eng {

class Image : public Component {
 public:
  Sprite sprite;
  Color color{1, 1, 1, 1};
  bool preserveAspect = false;
  bool raycastTarget = true;

  template <class D>
  static void describe(D& d) {
    d.template base<Component>();
    d.field("sprite", &Image::sprite);
    d.field("color", &Image::color);
    d.field("preserveAspect", &Image::preserveAspect);
    d.field("raycastTarget", &Image::raycastTarget);
  }
};

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
template <>
struct EnumTraits<TextAlign> {
  static constexpr const char* kName = "TextAlign";
  static const std::vector<std::pair<std::string, int>>& Members();
};

class Text : public Component {
 public:
  std::string text;
  int fontSize = 32;
  Color color{0.17f, 0.13f, 0.2f, 1};
  TextAlign alignment = TextAlign::MiddleCenter;
  bool wrap = true;
  bool bold = false;
  bool raycastTarget = false;

  template <class D>
  static void describe(D& d) {
    d.template base<Component>();
    d.field("text", &Text::text);
    d.field("fontSize", &Text::fontSize);
    d.field("color", &Text::color);
    d.field("alignment", &Text::alignment);
    d.field("wrap", &Text::wrap);
    d.field("bold", &Text::bold);
    d.field("raycastTarget", &Text::raycastTarget);
  }
};

// A call bound in scene data: the component of type `call`'s prefix on the
// target node (this node when empty), and one of its click operations.
struct ClickBinding {
  Handle<Component> component;
  const ClickInfo* op = nullptr;
  std::string call;    // "Type.Operation", as written
  std::string target;  // node path, as written
  void Invoke() const;
};
template <>
struct FieldCodec<ClickBinding> {
  static std::string Kind() { return "click"; }
  static void Read(ClickBinding& out, const SceneValue& v, LoadContext& ctx);
  static SceneValue Write(const ClickBinding& b);
};

class Button : public Component {
 public:
  bool interactable = true;
  std::vector<ClickBinding> onClick;
  // Extra listeners added by code (tests, services).
  std::vector<std::function<void()>> listeners;

  bool pressed = false;  // a pointer went down on it and has not been released

  void Click();  // invokes every binding, each guarded

  template <class D>
  static void describe(D& d) {
    d.template base<Component>();
    d.field("interactable", &Button::interactable);
    d.field("onClick", &Button::onClick);
  }
};

class PanelGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  template <class D>
  static void describe(D& d) {
    d.template base<Component>();
    d.field("alpha", &PanelGroup::alpha);
    d.field("interactable", &PanelGroup::interactable);
    d.field("blocksRaycasts", &PanelGroup::blocksRaycasts);
  }
};

// On a root node: its drawing order among roots (higher on top), so that
// persistent overlays stay above each newly loaded scene.
class Canvas : public Component {
 public:
  int sortOrder = 0;
  template <class D>
  static void describe(D& d) {
    d.template base<Component>();
    d.field("sortOrder", &Canvas::sortOrder);
  }
};

// Canvas coordinates: origin at the centre, y up, 720 x 1280.
constexpr float kCanvasWidth = 720;
constexpr float kCanvasHeight = 1280;

// Corners of a node's element rectangle in canvas coordinates (projected):
// bottom-left, bottom-right, top-right, top-left.
std::array<Vec2, 4> ElementCorners(const Node& n);
Vec2 ElementCentre(const Node& n);
bool ElementContains(const Node& n, Vec2 canvasPoint);

struct HitResult {
  Node* target = nullptr;   // topmost tap target under the point
  Button* button = nullptr; // the button that would be clicked, or null
  std::string whyNot;       // when button is null: why the tap does nothing
};
HitResult HitTest(Vec2 canvasPoint);
// Why a tap at the centre of this button's node would not click it; empty
// when it would.
std::string WhyNotClickable(Node& buttonNode);

// The same hit test for many points against one unchanged frame (tools that
// ask which of hundreds of buttons can be tapped): every tap target in hit
// order, topmost first, with its world matrix computed once.
struct TapTarget {
  Node* node;
  Affine world;
};
std::vector<TapTarget> CollectTapTargets();
HitResult HitTestIn(const std::vector<TapTarget>& targets, Vec2 canvasPoint);
// WhyNotClickable(buttonNode).empty(), against collected targets.
bool IsClickable(Node& buttonNode, const std::vector<TapTarget>& targets);
float EffectiveAlpha(const Node& n);  // product of panel-group alphas above

}  // namespace eng
