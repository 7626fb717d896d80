// Components used only by the engine tests: they record every hook.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/node.h"

namespace testing_components {

// One shared journal of hook calls: "Name.Hook".
std::vector<std::string>& Journal();

class Recorder : public eng::Component {
 public:
  std::string label;
  int value = 0;
  // Optional actions run inside hooks (for re-entrancy tests).
  std::function<void(Recorder&)> onActivate, onDeactivate, onCreate;

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("label", &Recorder::label);
    d.field("value", &Recorder::value);
    d.click("Poke", &Recorder::Poke);
  }
  void Poke() { Journal().push_back(label + ".Poke"); }

  void OnCreate() override {
    Journal().push_back(label + ".OnCreate");
    if (onCreate) onCreate(*this);
  }
  void OnActivate() override {
    Journal().push_back(label + ".OnActivate");
    if (onActivate) onActivate(*this);
  }
  void OnDeactivate() override {
    Journal().push_back(label + ".OnDeactivate");
    if (onDeactivate) onDeactivate(*this);
  }
  void OnStart() override { Journal().push_back(label + ".OnStart"); }
  void OnFrame(float) override { ++frames; }
  void OnDestroyed() override { Journal().push_back(label + ".OnDestroyed"); }
  int frames = 0;
};

}  // namespace testing_components
