// The clear dialog: plays the animated clear text each time it is shown.
#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace game {

class ClearDialog : public eng::Component {
 public:
  eng::Handle<eng::Text> clearText;

  void OnActivate() override;

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("clearText", &ClearDialog::clearText);
  }
};

}  // namespace game
