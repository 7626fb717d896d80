// The hot-spot reveal, an option that is off by default: while the reveal
// gesture is held (the space key, or two fingers on the screen), every spot
// of the current view that a tap would reach is outlined, pulsing. The hit
// test decides, so nothing hidden, covered or not interactable is shown,
// and the inventory and the controls are left out: only the room or the
// item close-up is revealed.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/reflect.h"

namespace game {

class HotSpotReveal : public eng::Component {
 public:
  static constexpr float PULSE_HZ = 1.6f;

  eng::Handle<eng::Node> overlay;  // drawn over the view; gets the outlines
  eng::Color outlineColor{0.9f, 0.69f, 0.31f, 1};
  eng::Color edgeColor{0.17f, 0.13f, 0.2f, 1};

  void OnFrame(float dt) override;

  // The buttons of the current view that a tap would click now.
  static std::vector<eng::Node*> TappableSpots();
  // The spots outlined at the last frame.
  std::vector<eng::Node*> Revealed() const;

  template <class D>
  static void describe(D& d) {
    d.template base<eng::Component>();
    d.field("overlay", &HotSpotReveal::overlay);
    d.field("outlineColor", &HotSpotReveal::outlineColor);
    d.field("edgeColor", &HotSpotReveal::edgeColor);
  }

 private:
  void hide();
  void outline(eng::Node& frame, const eng::Node& spot);
  eng::Node& frameAt(std::size_t i);

  bool held_ = false, enabled_ = false;
  float time_ = 0;
  std::vector<eng::Handle<eng::Node>> frames_;  // outline nodes, reused
  std::vector<eng::Handle<eng::Node>> revealed_;
};

}  // namespace game
