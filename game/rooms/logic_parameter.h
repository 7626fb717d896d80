// A puzzle flag with the scene nodes shown before and after it is cleared.
#pragma once

#include "engine/node.h"
#include "engine/object.h"
#include "engine/reflect.h"
#include "game/core/enums.h"

namespace game {

struct LogicParameter {
  LogicFlags LogicFlag = LogicFlags::None;
  eng::Handle<eng::Node> ObjectBeforeClear;  // optional
  eng::Handle<eng::Node> ObjectAfterClear;   // optional

  // Before-node while the flag is not clear, after-node once it is.
  void Show() const;
  // Both nodes together.
  void SetEnable(bool enable) const;

  template <class D>
  static void describe(D& d) {
    d.name("LogicParameter");
    d.field("LogicFlag", &LogicParameter::LogicFlag);
    d.field("ObjectBeforeClear", &LogicParameter::ObjectBeforeClear);
    d.field("ObjectAfterClear", &LogicParameter::ObjectAfterClear);
  }
};

}  // namespace game
