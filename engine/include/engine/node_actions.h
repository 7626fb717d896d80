// Click operations that need no code: show, hide or toggle nodes, load a
// scene, write a log line, quit. Scene data binds a button to them, so tool
// scenes and engine play scripts work without game components.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/reflect.h"

namespace eng {

class NodeActions : public Component {
 public:
  std::vector<Handle<Node>> targets;  // Show/Hide/Toggle act on these
  std::string scene;                  // LoadScene: build index or file
  std::string message;                // Log

  template <class D>
  static void describe(D& d) {
    d.template base<Component>();
    d.field("targets", &NodeActions::targets);
    d.field("scene", &NodeActions::scene);
    d.field("message", &NodeActions::message);
    d.click("Show", &NodeActions::Show);
    d.click("Hide", &NodeActions::Hide);
    d.click("Toggle", &NodeActions::Toggle);
    d.click("LoadScene", &NodeActions::LoadScene);
    d.click("Log", &NodeActions::Log);
    d.click("Quit", &NodeActions::Quit);
  }

  void Show();
  void Hide();
  void Toggle();
  void LoadScene();
  void Log();
  void Quit();
};

}  // namespace eng
