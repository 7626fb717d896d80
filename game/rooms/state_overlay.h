// A picture laid over part of a view that follows one saved fact: its
// target is shown exactly while usedItem has been used and clearFlag is
// clear (each only when set). For walls and close-ups whose own behaviour has
// fewer pictures than the things in them have states (a part put back, a
// door unlocked from elsewhere), so that no picture shows a state that is not
// saved. Checked when shown and on every frame, so it follows a change at
// once.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/object.h"
#include "game/core/enums.h"

namespace game {

class StateOverlay : public eng::Component {
 public:
  ItemTypes usedItem = ItemTypes::None;
  LogicFlags clearFlag = LogicFlags::None;
  eng::Handle<eng::Node> target;

  void OnActivate() override { apply(); }
  void OnFrame(float) override { apply(); }
  std::string Validate() const override;
  // Whether the target is to be shown now.
  bool Holds() const;

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("usedItem", &StateOverlay::usedItem);
    d.field("clearFlag", &StateOverlay::clearFlag);
    d.field("target", &StateOverlay::target);
  }

 private:
  void apply();
};

}  // namespace game
