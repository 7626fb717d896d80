/*
 * Builds the nodes, images, texts and buttons of the service screens under one overlay canvas.
 * AddImage and AddText start from AddNode, and AddButton combines both, so position and size are
 * set in one place. A small helper reads durations from the settings.
 */
#include "service_ui.h"

#include "engine/engine.h"
#include "engine/settings.h"

namespace eng::services {

Node& OverlayRoot() {
  // The handle outlives the node it points to. Once that node is gone, Get returns null and the
  // next call builds a new root, so callers should ask again rather than keep the reference.
  static Handle<Node> root;
  if (Node* n = root.Get()) return *n;
  Engine& e = Engine::Get();
  Node* n = e.CreateNode("PhoneServices");
  n->size = {kCanvasWidth, kCanvasHeight};
  n->AddComponent<Canvas>()->sortOrder = kOverlaySortOrder;
  e.DontDestroyOnLoad(n);
  root.Reset(n);
  return *n;
}

Node* AddNode(Node& parent, const std::string& name, Vec2 position, Vec2 size) {
  Node* n = parent.AddChild(name);
  n->position = {position.x, position.y, 0};
  n->size = size;
  return n;
}

Image* AddImage(Node& parent, const std::string& name, Vec2 position, Vec2 size, const std::string& sprite,
                Color color, bool catchesTaps) {
  Node* n = AddNode(parent, name, position, size);
  auto* img = n->AddComponent<Image>();
  img->sprite.path = sprite;
  img->color = color;
  img->raycastTarget = catchesTaps;
  return img;
}

Text* AddText(Node& parent, const std::string& name, Vec2 position, Vec2 size, const std::string& text,
              int fontSize, Color color) {
  Node* n = AddNode(parent, name, position, size);
  auto* t = n->AddComponent<Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  return t;
}

Button* AddButton(Node& parent, const std::string& name, Vec2 position, Vec2 size, const std::string& sprite,
                  const std::string& label, std::function<void()> onClick, int fontSize) {
  Image* img = AddImage(parent, name, position, size, sprite, {1, 1, 1, 1}, true);
  Node& n = img->GetNode();
  auto* b = n.AddComponent<Button>();
  b->listeners.push_back(std::move(onClick));
  // The caption is a child named "Label", the name the consent dialog looks up to change its text
  // or colour. An empty label creates no such child.
  if (!label.empty()) AddText(n, "Label", {0, 0}, size, label, fontSize);
  return b;
}

float SettingSeconds(const std::string& key, const std::string& fallbackKey, float def) {
  Settings& s = Engine::Get().GetSettings();
  // The fallback key's value becomes the default for the specific key. With key unset and
  // fallbackKey "2.5" the result is 2.5; a key of "-1" gives 0.
  double v = s.GetNumber(fallbackKey, def);
  v = s.GetNumber(key, v);
  return v < 0 ? 0.0f : static_cast<float>(v);
}

}  // namespace eng::services
