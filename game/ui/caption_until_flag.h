// A caption over a view until a flag is cleared: the goal of a stage, shown
// from the tables while its opening plays (the opening clears the flag when
// it ends). It sits on a node that stays shown, with the caption below it.
#pragma once

#include "engine/component.h"
#include "engine/node.h"
#include "engine/object.h"
#include "game/core/enums.h"

namespace game {

class CaptionUntilFlag : public eng::Component {
 public:
  LogicFlags logicFlag = LogicFlags::None;
  eng::Handle<eng::Node> caption;

  void OnActivate() override;
  void OnFrame(float dt) override;

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("logicFlag", &CaptionUntilFlag::logicFlag);
    d.field("caption", &CaptionUntilFlag::caption);
  }

 private:
  void show(bool shown);
};

}  // namespace game
